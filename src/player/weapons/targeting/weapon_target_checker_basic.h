/*
 * Declares a target checker that combines a base reach with an optional strategy held in an asset.
 */
#pragma once

#include "player/weapons/targeting/iweapon_target_checker.h"

namespace nightjar {

/// Goes for the nearest enemy in view, unless a targeting asset chooses otherwise.
class WeaponTargetCheckerBasic : public IWeaponTargetChecker {
public:
    float MaxAttackDistance() const override { return attackDistance; }
    void Init() override;
    Ref<EnemyFSM> FindPotentialTarget(Vec3 fromPosition) override;
    bool CanAttack(Ref<EnemyFSM> enemy, Vec3 myPosition, float attackDelay) const override;
    float GetDistance(float attackDelay) const override;
    float GetTargetingDelayCoefficient() const override;
    float GetHitDelayCoefficient() const override;
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    static void Describe(Type<WeaponTargetCheckerBasic>& type);

private:
    // May be empty: the nearest enemy in view is then taken, and the factors are 1.
    Ref<WeaponTargetingSO> weaponTargetingMod;
    // Before run-up and factor; a ShootDistance modification replaces it outright.
    float attackDistance = 0;
};

}  // namespace nightjar
