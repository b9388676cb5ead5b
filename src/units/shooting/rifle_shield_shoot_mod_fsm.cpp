/*
 * Adds a moving shield and a slow turn to the rifleman. Init, run once as he starts to aim, slides
 * the shield to its shooting pose, and Interrupt slides it back to the pose that OnStart read from
 * the scene.
 */
#include "units/shooting/rifle_shield_shoot_mod_fsm.h"

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "units/enemies/yaw.h"

namespace nightjar {
namespace {

constexpr float kTurnSpeed = 100;  // degrees a second
constexpr float kShieldMoveTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(RifleShieldShootModData);
NIGHTJAR_CLASS(RifleShieldShootModFSM);

void RifleShieldShootModFSM::Describe(Type<RifleShieldShootModFSM>& type)
{
    type.Extends<RifleShootModFSM>();
    type.Field("shield", &RifleShieldShootModFSM::shield).Required();
    type.Field("shieldPosShoot", &RifleShieldShootModFSM::shieldPosShoot);
    type.Field("shieldRotShoot", &RifleShieldShootModFSM::shieldRotShoot);
}

void RifleShieldShootModFSM::OnStart()
{
    RifleShootModFSM::OnStart();
    shieldPosIdle = shield->LocalPosition();
    shieldRotIdle = shield->LocalRotation();
    rotateDegreePerSec = kTurnSpeed;
}

void RifleShieldShootModFSM::Init()
{
    MoveShield(shieldPosShoot, shieldRotShoot);
    RifleShootModFSM::Init();
}

void RifleShieldShootModFSM::Interrupt()
{
    MoveShield(shieldPosIdle, shieldRotIdle);
    RifleShootModFSM::Interrupt();
}

void RifleShieldShootModFSM::SpecificLookAt()
{
    Transform& transform = GetTransform();
    // Act sets dv just before this. At 100 degrees a second a frame of 0.02 seconds turns him 2
    // degrees at most, so facing about takes 1.8 seconds.
    transform.SetRotation(
        RotateTowards(transform.Rotation(), Yaw::Rotation(Yaw::Of(dv)), rotateDegreePerSec * Time::Delta()));
}

void RifleShieldShootModFSM::MoveShield(Vec3 position, Quat rotation) const
{
    // Stops a move still under way, which would otherwise pull against the new one.
    Tweens::Kill(shield.Get());
    shield->TweenLocalPosition(position, kShieldMoveTime);
    shield->TweenLocalRotation(rotation, kShieldMoveTime);
}

}  // namespace nightjar
