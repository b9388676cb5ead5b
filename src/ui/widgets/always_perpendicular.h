#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

/// Keeps something that hangs over the level facing the camera, and on the same side of its parent however that turns.
class AlwaysPerpendicular : public Component {
private:
    void OnStart() override;
    void OnAfterFrame() override;

    Vec3 locPos;
};

}  // namespace nightjar
