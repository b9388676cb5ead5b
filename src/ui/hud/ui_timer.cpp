/*
 * Pins a ring to a point of the level and shows in it how far a timer has run. Setup stores what
 * to follow and which timer to read; OnAfterFrame then projects the point to the screen, sets the
 * fill, blinks and removes the object at the end. Setup has to come before the first OnAfterFrame,
 * which reads the timer without a check.
 */
#include "ui/hud/ui_timer.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kPopTime = 0.6f;  // seconds
constexpr float kPopAmplitude = 2;
constexpr float kPopPeriod = 0.4f;
constexpr float kLastBlinkAlpha = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UITimer);

void UITimer::Describe(Type<UITimer>& type)
{
    type.Field("backImage", &UITimer::backImage).Required();
    type.Field("fillImage", &UITimer::fillImage).Required();
}

void UITimer::Setup(Ref<Rectangle> canvasRect, Vec3 worldPosition, TimerHandle shown)
{
    Setup(canvasRect, nullptr, worldPosition, std::move(shown));
}

void UITimer::Setup(Ref<Rectangle> canvasRect, Ref<Transform> followed, Vec3 localPosition, TimerHandle shown)
{
    GetTransform().SetParent(canvasRect, Keep::Local);
    ingameTransform = followed;
    ingamePosition = localPosition;
    timer = std::move(shown);
}

void UITimer::SetupVisual(bool isReversed, bool clockwise, bool isBlinking, Color timerColor)
{
    fillImage->SetColor(timerColor);
    fillImage->SetFill(clockwise ? ImageFill::Clockwise : ImageFill::Anticlockwise);
    reversed = isReversed;
    blinking = isBlinking;
}

void UITimer::OnStart()
{
    GetTransform().SetLocalScale(kStartScale);
    GetTransform().TweenScale(1, kPopTime).SetEase(Ease::OutElastic, kPopAmplitude, kPopPeriod);
}

void UITimer::OnAfterFrame()
{
    // Without a followed transform the stored position is itself the world point.
    const Vec3 point = ingameTransform ? ingameTransform->Position() + ingamePosition : ingamePosition;
    GetTransform().SetPosition(Vec3(Vec2(CameraController2::Instance()->cameraObj->WorldToScreen(point)), 0));

    // With a time of 4 and 1 elapsed, gone is 0.25, and a reversed ring shows 0.75.
    const float gone = InverseLerp(0, timer->time, timer->timer);
    fillImage->SetFillAmount(reversed ? 1 - gone : gone);
    if (blinking) {
        Blink(timer->time - timer->timer);
    }
    if (timer->finished) {
        Destroy(GetObject());
    }
}

void UITimer::Blink(float remaining)
{
    if (remaining >= timeOfBlinkStart) {
        return;
    }
    // Odd steps hide both images: 1.4 s left gives 5, hidden; 1.1 s gives 4, shown. Under 0.25 s
    // it is 0, so the ring stays visible at half alpha.
    const int stepsLeft = TruncateToInt(remaining / blinkPeriod);
    for (const Ref<Image>& image : {backImage, fillImage}) {
        image->SetEnabled(stepsLeft % 2 == 0);
        image->SetAlpha(stepsLeft > 0 ? 1 : kLastBlinkAlpha);
    }
}

}  // namespace nightjar
