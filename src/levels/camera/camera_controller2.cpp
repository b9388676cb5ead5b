/*
 * Moves the camera rig once a frame in one of three ways: orbiting for the main menu, easing to a
 * parked view for the proposal screen, or following the hero. OnWake records the arm's authored
 * pose and OnStart finds the target, which parking and StartGame both rely on. Distance is the
 * arm's scale: callers set a goal through ChangeCamDistance, and Follow eases curShiftDist towards
 * it and the scale after that.
 */
#include "levels/camera/camera_controller2.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "levels/progression/level_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

namespace {

constexpr float kZoomedOut = 1.5f;
constexpr float kOrbitDrop = 4.3f;  // metres below the target

// Easing speeds.
constexpr float kZoomOutSpeed = 0.07f;
constexpr float kPitchSpeed = 0.1f;
constexpr float kParkingSpeed = 0.05f;

}  // namespace

NIGHTJAR_CLASS(CameraController2);

void CameraController2::Describe(Type<CameraController2>& type)
{
    type.Field("ang0", &CameraController2::ang0);
    type.Field("angX", &CameraController2::angX);
    type.Field("shiftDistanceMultiplier", &CameraController2::shiftDistanceMultiplier);
    type.Field("speedK", &CameraController2::speedK);
    type.Field("smoothSpeed", &CameraController2::smoothSpeed);
    type.Field("movementShiftSpeed", &CameraController2::movementShiftSpeed);
    type.Field("startDistanceK", &CameraController2::startDistanceK);
    type.Field("startDistSpeed", &CameraController2::startDistSpeed);
    type.Field("mainmenu", &CameraController2::mainmenu);
    type.Field("mainmenuRotSpeed", &CameraController2::mainmenuRotSpeed);
    type.Field("mainmenuDist", &CameraController2::mainmenuDist);
    type.Field("thirdPersonAngle", &CameraController2::thirdPersonAngle);
    type.Field("thirdPersonShiftDistance", &CameraController2::thirdPersonShiftDistance);
    type.Field("proposalStartShift", &CameraController2::proposalStartShift);
    type.Field("proposalStartAng", &CameraController2::proposalStartAng);
    type.Field("proposalStartDist", &CameraController2::proposalStartDist);
    type.Field("proposalShopShift", &CameraController2::proposalShopShift);
    type.Field("proposalShopAng", &CameraController2::proposalShopAng);
    type.Field("proposalShopDist", &CameraController2::proposalShopDist);
    type.Field("tarShift", &CameraController2::tarShift);
    type.Field("tarShiftDist", &CameraController2::tarShiftDist);
    type.Field("armTransform", &CameraController2::armTransform).Required();
    type.Field("pivotTransform", &CameraController2::pivotTransform);
    type.Field("cameraObj", &CameraController2::cameraObj).Required();
    type.Field("maxShiftMultiplier", &CameraController2::maxShiftMultiplier);
    type.Field("camSpeed", &CameraController2::camSpeed);
    type.Field("proposalPlacement", &CameraController2::proposalPlacement);
    // CameraShake ends each shake at local zero, so a camera authored elsewhere would jump to
    // another place after the first one. An unset camera is passed over here.
    type.Rule([](const CameraController2& rig, Complaints& complaints) {
        if (rig.cameraObj && rig.cameraObj->GetTransform().LocalPosition() != Vec3()) {
            complaints.push_back("the camera must be at local zero, where a shake returns it");
        }
    });
}

// The authored pose has to be read before anything moves the arm: pos0 is what StartGame restores,
// and the pitch is what Follow eases back to.
void CameraController2::OnWake()
{
    pos0 = armTransform->LocalPosition();
    ang0 = armTransform->Euler().x;
    angX = 0;
    distShiftSpeed = startDistSpeed;
    curShiftDist = startDistanceK;
}

void CameraController2::OnStart()
{
    armTransform->SetLocalScale(mainmenu ? mainmenuDist : curShiftDist);
    // With startDistanceK as the current distance and 1 as the goal, the level opens with an ease
    // to the authored view.
    tarShiftDist = 1;
    player = GameConnector::Player();
    if (!player) {
        return;
    }
    target = player->GetTransform();
    // The root moves first, because the arm hangs under it and would be carried off the place it
    // is given below.
    GetTransform().SetPosition(target->Position());
    if (mainmenu) {
        armTransform->SetPosition(target->Position() + kDown * kOrbitDrop);
    }
}

// Parking moves the arm away from its place under the root, so both are put back at once, and only
// the distance eases, from the last one held to 1.
void CameraController2::StartGame()
{
    proposalPlacement = false;
    armTransform->SetLocalPosition(pos0);
    GetTransform().SetPosition(target->Position());
    armTransform->SetLocalScale(curShiftDist);
    ChangeCamDistance(1, startDistSpeed);
}

void CameraController2::SetProposalGameplay(float parkingSpeed, float startCamDist)
{
    proposalPlacement = true;
    camSpeed = parkingSpeed;
    ChangeCamDistance(startCamDist);
}

// Sets only the goal and the pace; the movement itself happens in Follow, so nothing changes while
// the rig orbits or is parked.
void CameraController2::ChangeCamDistance(float sc, float speed)
{
    tarShiftDist = sc;
    distShiftSpeed = speed;
}

// Current and goal become equal, which leaves Follow nothing to ease. With a multiplier of 2, a
// distance of 1.5 gives a scale of 3.
void CameraController2::ChangeCamDistance(float sc)
{
    curShiftDist = sc;
    tarShiftDist = sc;
    armTransform->SetLocalScale(sc * shiftDistanceMultiplier);
}

void CameraController2::InitialZoomOut(bool instant)
{
    if (instant) {
        ChangeCamDistance(kZoomedOut);
    } else {
        ChangeCamDistance(kZoomedOut, kZoomOutSpeed);
    }
}

void CameraController2::OnAfterFrame()
{
    // The main menu wins over the parked view.
    if (mainmenu) {
        Orbit();
    } else if (!proposalPlacement) {
        Follow();
    } else if (LevelManager::Instance()->IsShop()) {
        Park(proposalShopShift, proposalShopAng, proposalShopDist);
    } else {
        Park(proposalStartShift, proposalStartAng, proposalStartDist);
    }
}

void CameraController2::Orbit() const
{
    // Scaled by the frame's time: 30 degrees a second over a frame of 0.02 seconds turns the arm
    // by 0.6 degrees.
    armTransform->SetEuler(armTransform->Euler() + kUp * (mainmenuRotSpeed * Time::Delta()));
}

void CameraController2::Park(Vec3 shift, float pitch, float distance)
{
    // At a camSpeed of 1 this is a twentieth of the remaining way each frame.
    const float share = camSpeed * kParkingSpeed;
    const Vec3 angles = armTransform->Euler();
    // The shift is subtracted from the target here, while FollowTarget adds its own.
    armTransform->SetPosition(Lerp(armTransform->Position(), target->Position() - shift, share));
    armTransform->SetEuler(
        {LerpAngle(angles.x, pitch, share), LerpAngle(angles.y, 0, share), LerpAngle(angles.z, 0, share)});
    armTransform->SetLocalScale(Lerp(armTransform->LocalScale(), Vec3(distance), share));
    // Keeps the distance in step with the parked view, so that StartGame zooms from there.
    curShiftDist = distance;
}

void CameraController2::Follow()
{
    // Worked out anew each frame, as speedK may point at a shared variable that changes during
    // play.
    shiftSpeed = movementShiftSpeed * speedK;
    const Vec3 angles = armTransform->Euler();
    // Pitch eases, yaw is set outright and roll is left as it is.
    armTransform->SetEuler({LerpAngle(angles.x, ang0, kPitchSpeed), angX, angles.z});
    if (target) {
        FollowTarget();
    }

    // Eased twice: the distance towards its goal, then the scale towards the distance. From 1 to
    // 1.5 at 0.07, the distance is 1.035 after one frame and about 1.068 after two.
    curShiftDist = Lerp(curShiftDist, tarShiftDist, distShiftSpeed);
    const Vec3 scale(curShiftDist * shiftDistanceMultiplier);
    armTransform->SetLocalScale(SmoothDamp(armTransform->LocalScale(), scale, curVel2, smoothSpeed, Time::Delta()));
}

void CameraController2::FollowTarget()
{
    kineticShift = Lerp(kineticShift, tarShift, shiftSpeed);
    const Vec3 from = GetTransform().Position();
    const Vec3 to = SmoothDamp(from, target->Position() + kineticShift, curVel, smoothSpeed, Time::Delta());
    // The damping runs on all axes, but a restricted rig takes only x from it and keeps its own y
    // and z.
    GetTransform().SetPosition(axisStricted ? WithX(from, to.x) : to);
}

}  // namespace nightjar
