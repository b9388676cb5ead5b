/*
 * A press shrinks the parts and a release springs them back, while a press on a locked button
 * shakes their positions instead. `UpdateButton` and `OnEnable` decide whether the subclass's
 * pulse loop runs, and a `Pulse` goes through the same `Press` and `Release` as a finger.
 * `btnPressed` keeps a pulse from cutting into a press.
 */
#include "ui/widgets/springy_button.h"

#include "engine/content/type.h"
#include "engine/tween/shake.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rectangle.h"

namespace nightjar {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;  // seconds
constexpr float kReleaseTime = 0.6f;
constexpr float kReleaseAmplitude = 0.5f;
constexpr float kPulseHold = 0.2f;
constexpr float kRefusalTime = 1;
constexpr Punch kRefusal{.reach = {8, 0, 0}, .swingsPerSecond = 4, .elasticity = 1};

}  // namespace

void SpringyButton::Describe(Type<SpringyButton>& type)
{
    type.Extends<Button>();
    type.Field("scaleObjects", &SpringyButton::scaleObjects);
    type.Field("scaleIfDisabled", &SpringyButton::scaleIfDisabled);
    type.Field("autoScale", &SpringyButton::autoScale);
    type.Field("scaleReference", &SpringyButton::scaleReference);
}

void SpringyButton::Press()
{
    if (IsInteractable()) {
        for (const Ref<Rectangle>& part : scaleObjects) {
            // A release that is still springing would fight the new tween over the scale.
            Tweens::Kill(part.Get());
            part->TweenScale(kPressedScale * scaleReference, kPressTime).SetUnscaled();
        }
        btnPressed = true;
        return;
    }
    // The list stays empty unless `scaleIfDisabled` was set at the start, and then nothing shakes.
    // It pairs with `scaleObjects` by index, so that list must keep its order and length.
    for (int i = 0; i < objectsPos.Count(); ++i) {
        Rectangle& part = *scaleObjects[i];
        Tweens::Kill(&part);
        // A shake that was cut short leaves the part off its place, and repeated presses would let
        // it drift.
        part.SetAnchoredPosition(objectsPos[i]);
        part.PunchPosition(kRefusal, kRefusalTime).SetUnscaled();
    }
}

void SpringyButton::Release()
{
    for (const Ref<Rectangle>& part : scaleObjects) {
        part->TweenScale(scaleReference, kReleaseTime).SetEase(Ease::OutElastic, kReleaseAmplitude).SetUnscaled();
    }
    btnPressed = false;
}

void SpringyButton::UpdateButton()
{
    for (const Ref<Rectangle>& part : scaleObjects) {
        part->SetLocalScale(scaleReference);
    }
    if (!autoScale) {
        // The loop isn't stopped here; it ends when it next asks `IsPulsing`.
        autoScaleChecking = false;
        Release();
    } else if (!autoScaleChecking) {
        // A loop that was switched off may still be asleep, and would wake to pulse beside the new one.
        pulsing.Stop();
        autoScaleChecking = true;
        pulsing = StartRoutine(AutoScaleRoutine());
    }
}

void SpringyButton::OnEnable()
{
    btnPressed = false;
    // Left true from earlier, the flag would keep `UpdateButton` from starting a loop.
    autoScaleChecking = false;
    if (autoScale) {
        UpdateButton();
    }
}

void SpringyButton::OnStart()
{
    if (!scaleIfDisabled) {
        return;
    }
    for (const Ref<Rectangle>& part : scaleObjects) {
        objectsPos.push_back(part->AnchoredPosition());
    }
}

Routine SpringyButton::Pulse()
{
    if (btnPressed) {
        co_return;
    }
    Press();
    co_await Seconds(kPulseHold);
    Release();
}

}  // namespace nightjar
