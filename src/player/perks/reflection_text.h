#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace nightjar {

class WorldText;

/// The word that pops up over the hero when a shot is turned back: it swells, rises and fades, and then goes back to
/// its pool. It always faces the camera.
class ReflectionText : public Component {
public:
    /// Raised with the text once it has faded.
    static inline Event<Ref<ReflectionText>> EventReleased;

    void AppearWithAnimation(Vec3 localPosition);

    static void Describe(Type<ReflectionText>& type);

private:
    void OnWake() override;
    void OnAfterFrame() override;

    void Release(Vec3 scale);

    Ref<WorldText> text;
    Ease scalingEase = Ease::OutBounce;
    float scalingTime = 0.2f;  // seconds
    float delayBeforeFadeOut = 0.1f;
    Ease moveUpEase = Ease::InOutQuart;
    float moveUp = 1;  // metres, along its own up
    Ease alfaFadingEase = Ease::InQuad;
    float animationTime = 0.4f;  // seconds
    Ref<Transform> cachedTransform;
    Sequence showing;
};

}  // namespace nightjar
