/*
 * Turns a finger's position into an offset from the ring's centre, limits it, and draws the knob
 * there. `OnStart` has to run before the other methods, as it fetches the images and centres the
 * knob. Visibility is separate from input: `Appear` fades the stick in or out, and the brightness
 * set by touches has no effect until it has appeared once.
 */
#include "player/input/joystick.h"

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace nightjar {

namespace {

constexpr float handleDragAlpha = 0.85f;
constexpr float backgroundDragAlpha = 0.33f;
constexpr float handleOffAlpha = 0.2f;
constexpr float backgroundOffAlpha = 0.2f;
constexpr float kFadeTime = 0.2f;
constexpr Vec2 kCenter{0.5f, 0.5f};

}  // namespace

NIGHTJAR_CLASS(Joystick);
NIGHTJAR_CLASS(FixedJoystick);

void Joystick::Describe(Type<Joystick>& type)
{
    type.Field("handleRange", &Joystick::handleRange);
    type.Field("deadZone", &Joystick::deadZone);
    type.Field("axisOptions", &Joystick::axisOptions);
    type.Field("background", &Joystick::background).Required();
    type.Field("handle", &Joystick::handle).Required();
    type.Field("input", &Joystick::input);
    type.Field("appeared", &Joystick::appeared);
    type.Rule(&NeedsRectangle);
}

void Joystick::OnStart()
{
    // Passing the authored values through their own setters turns negative ones positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = Rectangle::Of(*this);
    canvas = GetInParents<Canvas>();
    if (!canvas) {
        Log::Error("The Joystick is not placed inside a canvas");
    }

    background->SetPivot(kCenter);
    // With anchors and pivot at the centre, an anchored position of zero is the middle of the
    // ring, which `OnDrag` and `OnPointerUp` count on.
    handle->SetAnchors(kCenter, kCenter);
    handle->SetPivot(kCenter);
    handle->SetAnchoredPosition({});
    backImg = background->Get<Image>();
    handleImg = handle->Get<Image>();
}

void Joystick::Appear(bool appear)
{
    // Both fades are stopped first. A fade-out left running would switch the object off after it
    // had been shown again.
    fadeIn.Kill();
    fadeOut.Kill();
    if (!appear) {
        fadeOut = FadeTo(0, 0);
        fadeOut.OnComplete([this] { GetObject().SetActive(false); });
        return;
    }

    GetObject().SetActive(true);
    fadeIn = FadeTo(backgroundDragAlpha, handleDragAlpha);
    // `appeared` is never cleared here, so hiding the stick and showing it again does not raise
    // the event a second time.
    if (!std::exchange(appeared, true)) {
        EventAppear.Raise();
    }
}

Sequence Joystick::FadeTo(float backgroundAlpha, float handleAlpha)
{
    return Sequence::Create(this)
        .Append(backImg->TweenAlpha(backgroundAlpha, kFadeTime))
        .Join(handleImg->TweenAlpha(handleAlpha, kFadeTime));
}

void Joystick::OnPointerDown(const Pointer& pointer)
{
    // A press counts as a drag to the same point, so the knob responds before the finger moves.
    OnDrag(pointer);
    SetAlphas(backgroundDragAlpha, handleDragAlpha);
}

void Joystick::OnDrag(const Pointer& pointer)
{
    const Vec2 radius = background->Size() / 2.0f;
    // A point that cannot be converted counts as the centre. With a ring 200 wide, a finger 150 to
    // the right gives 1.5, which is cut to 1, and the knob stops at 100 times `handleRange`.
    input = Constrained(background->ScreenToLocal(pointer.position).value_or(Vec2()) / radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const Pointer& /*pointer*/)
{
    input = Vec2();
    handle->SetAnchoredPosition({});
    SetAlphas(backgroundOffAlpha, handleOffAlpha);
}

Vec2 Joystick::Constrained(Vec2 offset) const
{
    if (axisOptions == AxisOptions::Horizontal) {
        offset.y = 0;
    } else if (axisOptions == AxisOptions::Vertical) {
        offset.x = 0;
    }
    // The unused axis is already zero, so it cannot help the offset out of the dead zone. What
    // passes is not rescaled: with a dead zone of 0.2, a length of 0.3 stays 0.3 and a length of
    // exactly 0.2 gives zero.
    return Length(offset) > deadZone ? ClampLength(offset, 1) : Vec2();
}

void Joystick::SetAlphas(float backgroundAlpha, float handleAlpha)
{
    if (!appeared) {
        return;
    }
    // Or a first tap that is quicker than the fade would leave the stick lit.
    fadeIn.Kill();
    backImg->SetAlpha(backgroundAlpha);
    handleImg->SetAlpha(handleAlpha);
}

void Joystick::MoveBackgroundTo(Vec2 screenPoint)
{
    // If the point cannot be converted, the ring stays where it is.
    if (const std::optional<Vec2> local = baseRect->ScreenToLocal(screenPoint)) {
        background->SetPosition(baseRect->PointToWorld(Vec3(*local, 0)));
    }
}

}  // namespace nightjar
