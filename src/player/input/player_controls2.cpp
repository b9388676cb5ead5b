/*
 * Turns the first touch into the hero's steering: a speed factor in `slowF` and a smoothed
 * direction in `stick`. Each frame `TrackFinger` finds the finger, `ReadStick` measures it against
 * the point where it landed, and `OnFrame` turns the result by the camera's angle and eases
 * towards it. It switches itself off on waking, so it steers only once something enables it.
 */
#include "player/input/player_controls2.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "foundation/input/input_helper.h"
#include "foundation/math/geometry.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {

namespace {

constexpr float kSlowestWalk = 0.1f;  // the least speed factor, once the finger has left the dead zone
constexpr float kShortestDirection = 0.01f;

}  // namespace

NIGHTJAR_CLASS(PlayerControls2);

void PlayerControls2::Describe(Type<PlayerControls2>& type)
{
    type.Field("minRad", &PlayerControls2::minRad);
    type.Field("maxRad", &PlayerControls2::maxRad);
    type.Field("lerpPower", &PlayerControls2::lerpPower);
    type.Field("stick", &PlayerControls2::stick).Required();
    type.Field("magnetic", &PlayerControls2::magnetic).Required();
    type.Field("slowF", &PlayerControls2::slowF);
    type.Rule(&PlayerControls2::CheckAuthoring);
}

void PlayerControls2::CheckAuthoring(Complaints& complaints) const
{
    if (maxRad <= minRad || lerpPower <= 0) {
        complaints.push_back("the hero cannot run unless 'maxRad' is above 'minRad' and 'lerpPower' above 0");
    }
    if (slowF.UseConstant()) {
        complaints.push_back("'slowF' must be the variable that the hero reads");
    }
}

void PlayerControls2::OnWake()
{
    _camera = Camera::Main();
    cameraController = CameraController2::Instance();
    SetEnabled(false);
}

void PlayerControls2::OnFrame()
{
    // Must run first, since `ReadStick` also sets the `rawStick` that is used below.
    slowF.SetValue(ReadStick(TrackFinger()));

    if (cameraController->IsEnabled()) {
        const Vec2 direction = Helper::RotateVector(rawStick, -cameraController->angX);
        // The magnetic pull is added only while the player steers, so it bends his direction but
        // cannot move a hero at rest. While the camera controller is off, the last target stays.
        tarStick = Length(direction) > kShortestDirection ? Normalized(direction + magnetic->Value()) : Vec2();
    }
    // Closes a share of the gap each frame: with `lerpPower` 10 and a frame of 0.02 seconds, a
    // fifth of it.
    stick->SetValue(Lerp(stick->Value(), tarStick, lerpPower * Time::Delta()));
}

std::optional<Vec2> PlayerControls2::TrackFinger()
{
    const List<Touch> touches = InputHelper::GetTouches();
    if (touches.empty() || touches.front().IsOver()) {
        holding = false;
        return std::nullopt;
    }

    // Both axes are divided by the screen's width, so `minRad` and `maxRad` are shares of that
    // width: 54 pixels on a screen 1080 wide make 0.05.
    const Vec2 position = touches.front().position / _camera->PixelSize().x;
    // A touch counts only from its beginning, because `prevPos` would otherwise belong to an
    // earlier one.
    if (touches.front().phase == TouchPhase::Began) {
        prevPos = position;
        holding = true;
    }
    return holding ? std::optional(position) : std::nullopt;
}

float PlayerControls2::ReadStick(std::optional<Vec2> finger)
{
    const Vec2 offset = finger ? *finger - prevPos : Vec2();
    // Once the finger has left the inner radius it stays out until it lifts, even if it slides
    // back. With radii of 0.02 and 0.12, an offset of 0.07 gives a factor of 0.5, and a return to
    // 0.01 still gives `kSlowestWalk` instead of a stop.
    cameOut = finger && (cameOut || Length(offset) >= minRad);
    if (!cameOut) {
        rawStick = Vec2();
        return 0;
    }
    rawStick = Normalized(offset);
    return std::max(InverseLerp(minRad, maxRad, Length(offset)), kSlowestWalk);
}

}  // namespace nightjar
