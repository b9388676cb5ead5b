#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightjar {

class Graphic;

/// Switches a part of a screen on at a scale of `from`, and brings it to its full size.
Tween ScaleIn(const Component& part, float from, float seconds, Ease ease);

/// The same with one soft overshoot, the way in which the result screens present things.
Tween PopIn(const Component& part, float from, float seconds);

/// From nothing to the opacity that it has now.
Tween FadeIn(Graphic& graphic, float seconds);

}  // namespace nightjar
