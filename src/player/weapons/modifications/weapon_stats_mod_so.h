#pragma once

#include "player/weapons/modifications/modify_element.h"
#include "player/weapons/modifications/weapon_modification_so.h"

#include <optional>

namespace nightjar {

/// Replaces stats: the weapon's once, and each projectile's at its launch. Nothing is added or multiplied.
class WeaponStatsModSO : public WeaponModificationSO {
public:
    using WeaponModifyType = nightjar::WeaponModifyType;
    using ProjectileModifyType = nightjar::ProjectileModifyType;
    using DataType = ModifyDataType;

    void OnUpgradeApply(Ref<WeaponGameplayController> weapon) override;
    void OnProjectileLaunch(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile) override;
    void OnHit(Ref<WeaponGameplayController>, Ref<PlayerProjectile>, Ref<IHittable>) override {}

    /// What it leaves this stat of a weapon at, if it sets it.
    std::optional<ModifyData> NewValueOf(WeaponModifyType stat) const;
    List<WeaponModifyType> WeaponStatsSet() const override;
    List<ProjectileModifyType> ProjectileStatsSet() const override;

    static DataType GetDataTypeForWeaponModify(WeaponModifyType mod);
    static DataType GetDataTypeForProjectileModify(ProjectileModifyType mod);

    static void Describe(Type<WeaponStatsModSO>& type);

private:
    void OnLoad() override;

    List<ModifyElement> modifies;
};

}  // namespace nightjar
