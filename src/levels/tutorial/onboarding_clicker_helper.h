#pragma once

#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class Image;
class Rectangle;

/// A frame that grows round a control and fades, once, to show the player where to tap.
class OnboardingClickerHelper : public SingletonMono<OnboardingClickerHelper> {
public:
    /// Over `target`, for a pulse of `time` seconds.
    void ShowHelper(Rectangle& target, float time);
    void ShowHelper(Vec3 position, Vec2 sizes, float fromScale, float time);
    void SwapParent(Transform& parent);

    static void Describe(Type<OnboardingClickerHelper>& type);

private:
    void OnWake() override;
    void OnDisable() override;

    Ref<Rectangle> rectangle;
    Ref<Image> image;
    float offset = 20;  // round the target, on each side
    float startScale = 0.5f;
    float maxOpacity = 0.5f;
    // Shares of the pulse's time.
    float scaleDownTime = 0.5f;
    float stayTime = 0.3f;
    float disappearTime = 0.2f;
    Sequence animation;
};

}  // namespace nightjar
