/*
 * Supplies the pulse loops that `SpringyButton` starts; both wait, then pulse until `IsPulsing`
 * turns false.
 */
#include "ui/widgets/ui_button.h"

#include "engine/content/type.h"

namespace nightjar {
namespace {

constexpr float kFirstPulseDelay = 1;  // seconds

}  // namespace

NIGHTJAR_CLASS(UIButton);
NIGHTJAR_CLASS(UIButtonFalling);

void UIButton::Describe(Type<UIButton>& type)
{
    type.Extends<SpringyButton>();
    type.Field("autoScaleTime", &UIButton::autoScaleTime);
    type.Field("autoScaleOffset", &UIButton::autoScaleOffset);
}

Routine UIButton::AutoScaleRoutine()
{
    co_await Seconds(autoScaleOffset + kFirstPulseDelay);
    while (IsPulsing()) {
        // Not awaited, so the interval runs from start to start: with the defaults, pulses begin
        // after 3, 5 and 7 seconds.
        StartRoutine(AutoScaleAnimationRoutine());
        co_await Seconds(autoScaleTime);
    }
}

void UIButtonFalling::Describe(Type<UIButtonFalling>& type)
{
    type.Extends<SpringyButton>();
    type.Field("autoscaleTime", &UIButtonFalling::autoscaleTime);
}

Routine UIButtonFalling::AutoScaleRoutine()
{
    co_await Seconds(kFirstPulseDelay);
    while (IsPulsing()) {
        // Awaited, so the rest begins after the 0.2 second hold, and pulses start about 2.2
        // seconds apart.
        co_await Pulse();
        co_await Seconds(autoscaleTime);
    }
}

}  // namespace nightjar
