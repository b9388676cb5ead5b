#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/timers/singleton_timer.h"

namespace nightjar {

class Image;
class Rectangle;

/// A ring over a point of the level that shows a timer running out, and goes when that has finished. If the timer is
/// switched off instead, the ring is its owner's to destroy.
class UITimer : public Component {
public:
    void Setup(Ref<Rectangle> canvasRect, Vec3 worldPosition, TimerHandle shown);
    /// The offset is in world axes.
    void Setup(Ref<Rectangle> canvasRect, Ref<Transform> followed, Vec3 localPosition, TimerHandle shown);
    /// A reversed ring empties instead of filling; a blinking one warns of the end.
    void SetupVisual(bool isReversed, bool clockwise, bool isBlinking, Color timerColor);

    static void Describe(Type<UITimer>& type);

private:
    static constexpr float timeOfBlinkStart = 1.5f;  // seconds before the end
    static constexpr float blinkPeriod = 0.25f;

    void OnStart() override;
    void OnAfterFrame() override;

    void Blink(float remaining);

    Ref<Image> backImage;
    Ref<Image> fillImage;
    Ref<Transform> ingameTransform;
    Vec3 ingamePosition;
    TimerHandle timer;
    bool reversed = false;
    bool blinking = false;
};

}  // namespace nightjar
