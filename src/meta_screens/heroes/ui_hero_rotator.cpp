/*
 * Turns a finger's sideways travel into a yaw of the model and lets the turn fade out after
 * release. Each OnDrag leaves its step in `targetRotation`, and OnEndDrag starts a routine that
 * goes on from that step. `currentRotation` is the yaw that RotateHero adds to, so whoever turns
 * the model by other means must call UpdateCurrentRotation, or the next step jumps back to the old
 * yaw.
 */
#include "meta_screens/heroes/ui_hero_rotator.h"

#include "engine/content/type.h"
#include "engine/platform/screen.h"
#include "foundation/input/input_helper.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace nightjar {

NIGHTJAR_CLASS(UIHeroRotator);

namespace {

std::optional<float> FingerX()
{
    const List<Touch> touches = InputHelper::GetTouches();
    if (touches.empty()) {
        return std::nullopt;
    }
    return touches.front().position.x;
}

}  // namespace

void UIHeroRotator::Describe(Type<UIHeroRotator>& type)
{
    type.Field("hero", &UIHeroRotator::hero).Required();
    type.Field("startRotation", &UIHeroRotator::startRotation);
    type.Field("fullScreenRotation", &UIHeroRotator::fullScreenRotation);
    type.Field("maxInertiaRotation", &UIHeroRotator::maxInertiaRotation);
    type.Field("fadeInertiaMultiplier", &UIHeroRotator::fadeInertiaMultiplier);
    type.Field("canDrag", &UIHeroRotator::canDrag);
}

void UIHeroRotator::ResetRotation()
{
    StopRotation();
    currentRotation = startRotation;
    RotateHero(0);
}

void UIHeroRotator::StopRotation()
{
    StopInertia();
    targetRotation = 0;
    isDragged = false;
}

void UIHeroRotator::StopInertia()
{
    inertia.Stop();
    inertia = {};
}

void UIHeroRotator::UpdateCurrentRotation()
{
    // Read from where he faces: a yaw of 180 may come back from the angles as a pitch and a roll of 180.
    const Vec3 forward = hero->Forward();
    // Gives -180 to 180 degrees: facing along x, (1, 0, 0), is 90.
    currentRotation = std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
}

void UIHeroRotator::RotateHero(float rotation)
{
    // The remainder keeps the angle within one turn: 350 + 20 becomes 10. Pitch and roll are set
    // to 0 each time.
    currentRotation = std::fmod(currentRotation + rotation, 360.0f);
    hero->SetEuler({0, currentRotation, 0});
}

void UIHeroRotator::OnBeginDrag(const Pointer&)
{
    if (!canDrag) {
        return;
    }
    // A new drag catches a model that is still spinning.
    StopInertia();
    const std::optional<float> x = FingerX();
    isDragged = x.has_value();
    lastTouchPosX = x.value_or(lastTouchPosX);
}

void UIHeroRotator::OnDrag(const Pointer& pointer)
{
    if (!isDragged || !canDrag) {
        return;
    }
    const std::optional<float> x = FingerX();
    // A lost finger counts as a release, so the spin still follows.
    if (!x) {
        OnEndDrag(pointer);
        return;
    }
    // Dividing by the width makes the turn independent of resolution: at 400 degrees and 1000
    // pixels, moving 100 to the right gives -40.
    const float step = fullScreenRotation * (lastTouchPosX - *x) / static_cast<float>(Screen::Width());
    lastTouchPosX = *x;
    targetRotation = step;
    RotateHero(step);
}

void UIHeroRotator::OnEndDrag(const Pointer&)
{
    isDragged = false;
    if (canDrag) {
        // OnDrag may have ended the drag already; stopping first keeps a single routine running.
        StopInertia();
        inertia = StartRoutine(InertiaAnimation());
    }
}

Routine UIHeroRotator::InertiaAnimation()
{
    targetRotation = std::clamp(targetRotation, -maxInertiaRotation, maxInertiaRotation);
    // The fade goes by frames, not seconds. With the defaults a step of 40 becomes 36, then 32.4,
    // and drops below `minSpeed` after 79 frames. A multiplier of 0 would never end the loop.
    while (std::abs(targetRotation) > minSpeed) {
        targetRotation *= 1 - fadeInertiaMultiplier;
        RotateHero(targetRotation);
        co_await NextFrame();
    }
    targetRotation = 0;
}

}  // namespace nightjar
