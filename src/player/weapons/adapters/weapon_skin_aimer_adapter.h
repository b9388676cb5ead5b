#pragma once

#include "player/weapons/adapters/weapon_skin_simple_adapter.h"

namespace nightjar {

class Transform;

/// Also has the hero's aim solver point the weapon at the target, from the start of the aim to its end.
class WeaponSkinAimerAdapter : public WeaponSkinSimpleAdapter {
public:
    void Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> solver) override;
    void StartAiming(Ref<EnemyFSM> enemy) override;
    void StopAiming() override;
    void LateUpdate(float delta) override;
    Vec3 GetShootStartPosition(Vec3 weaponPosition, Vec3 toTarDir) const override;
    void VisualizeShootToDir(Vec3 direction) override;
    void VisualizeShootToTar(Ref<IHittable> target) override;
    void CheckWeapon(Ref<WeaponSkinX> weaponSkin, float aimTime, Complaints& complaints) const override;

private:
    void StartAimingToTar(Ref<IHittable> target);
    void StartAimingToDir(Vec3 direction);
    Vec3 UpdateGoal();
    void NoteMuzzle();

    Ref<AimSolver> aimer;
    Ref<Transform> localTargetTransform;  // what the solver points at
    bool atEnemyAiming = false;
    Ref<Transform> enemyTransform;
    Vec3 enemyTargetPositionShift;
    Vec3 targetDir;
    Vec3 lastSeenPos;
    Vec3 lastFirearmPos;  // the muzzle after the last solve
};

}  // namespace nightjar
