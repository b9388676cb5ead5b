/*
 * Moves the point that the aim solver follows, either to an enemy or out along a direction, and
 * leaves the skin's visuals to the base adapter. StartAiming turns the solver on, shots may change
 * the goal, LateUpdate brings the point nearer to it, and StopAiming turns the solver off. Init
 * has to come before any aiming, but LateUpdate and StopAiming also work without it.
 */
#include "player/weapons/adapters/weapon_skin_aimer_adapter.h"

#include "engine/animation/aim_solver.h"
#include "engine/scene/object.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float kDirectionReach = 10;      // metres to the point that stands for a direction
constexpr float kFollowShare = 0.7f;       // of the way to the goal, each frame
constexpr float kShortestAimTime = 0.07f;  // seconds: two frames of a slow device

}  // namespace

NIGHTJAR_CLASS(WeaponSkinAimerAdapter);

void WeaponSkinAimerAdapter::CheckWeapon(Ref<WeaponSkinX> /*weaponSkin*/, float aimTime, Complaints& complaints) const
{
    if (ShootsFromMuzzle() && aimTime < kShortestAimTime) {
        complaints.emplace_back("with FromSkinHole the attackDelay must be well above the start of the aim, or the "
                                "first shot comes before the muzzle has been found");
    }
}

void WeaponSkinAimerAdapter::Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> solver)
{
    WeaponSkinSimpleAdapter::Init(weaponSkin, solver);
    aimer = solver;
    localTargetTransform = aimer->Target();
    if (ShootsFromMuzzle()) {
        // The solver changes the pose, so the muzzle is read after each solve and kept for the
        // next shot.
        aimer->EventSolved.Add(this, &WeaponSkinAimerAdapter::NoteMuzzle);
    }
}

void WeaponSkinAimerAdapter::NoteMuzzle()
{
    if (Skin()) {
        lastFirearmPos = Skin()->GetShootPosition();
    }
}

Vec3 WeaponSkinAimerAdapter::GetShootStartPosition(Vec3 weaponPosition, Vec3 toTarDir) const
{
    if (ShootsFromMuzzle()) {
        // Before the first solve this position is not yet a real muzzle, which is why CheckWeapon
        // asks for a long enough aim.
        return WithY(lastFirearmPos, projectileGlobalY);
    }
    return WeaponSkinSimpleAdapter::GetShootStartPosition(weaponPosition, toTarDir);
}

void WeaponSkinAimerAdapter::StartAiming(Ref<EnemyFSM> enemy)
{
    WeaponSkinSimpleAdapter::StartAiming(enemy);
    aimer->SetEnabled(true);
    StartAimingToTar(enemy->damageable);
}

void WeaponSkinAimerAdapter::StopAiming()
{
    if (aimer) {
        aimer->SetEnabled(false);
    }
}

void WeaponSkinAimerAdapter::StartAimingToTar(Ref<IHittable> target)
{
    const HittableTargeter::AimPoint point = HittableTargeter::GetTransformAndShift(target);
    aimer->SetAimed(Skin()->GetAimTransform());
    atEnemyAiming = true;
    enemyTransform = point.transform;
    enemyTargetPositionShift = point.shift;
}

void WeaponSkinAimerAdapter::StartAimingToDir(Vec3 direction)
{
    aimer->SetAimed(Skin()->GetAimTransform());
    atEnemyAiming = false;
    enemyTransform = nullptr;
    targetDir = direction;
}

void WeaponSkinAimerAdapter::LateUpdate(float delta)
{
    WeaponSkinSimpleAdapter::LateUpdate(delta);
    if (aimer && aimer->IsEnabled()) {
        // Each frame closes 70% of the gap: 1 m becomes 0.3 m and then 0.09 m. The share is not
        // scaled by delta, so the point follows faster at a higher frame rate.
        localTargetTransform->SetPosition(Lerp(localTargetTransform->Position(), UpdateGoal(), kFollowShare));
    }
}

Vec3 WeaponSkinAimerAdapter::UpdateGoal()
{
    if (!atEnemyAiming) {
        // Measured from the parent's current position, so the goal travels with it. The direction
        // should have unit length for the reach to be 10 m.
        return localTargetTransform->Parent()->Position() + targetDir * kDirectionReach;
    }
    // Once the enemy's transform is gone, the aim stays on the place where it was last seen.
    if (enemyTransform) {
        lastSeenPos = enemyTransform->Position();
    }
    return lastSeenPos + enemyTargetPositionShift;
}

void WeaponSkinAimerAdapter::VisualizeShootToDir(Vec3 direction)
{
    // Must be asked before the base call, which resets the timer behind it. Pellets in a rush thus
    // don't turn the aim, whereas shots at a target always do.
    if (IsShotWorthShowing()) {
        StartAimingToDir(direction);
    }
    WeaponSkinSimpleAdapter::VisualizeShootToDir(direction);
}

void WeaponSkinAimerAdapter::VisualizeShootToTar(Ref<IHittable> target)
{
    StartAimingToTar(target);
    WeaponSkinSimpleAdapter::VisualizeShootToTar(target);
}

}  // namespace nightjar
