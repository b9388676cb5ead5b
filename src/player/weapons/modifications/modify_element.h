#pragma once

#include "engine/content/described.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

/// Which of a `ModifyElement`'s fields holds its value.
enum class ModifyDataType { Int, Float, ShootType, SpreadStyle, PlayerProjectileLink, WeaponTargetingLink };

/// One stat of a weapon or of its projectiles, and the value that replaces it.
class ModifyElement {
public:
    /// False for a projectile's stat.
    bool WeaponModify() const { return weaponModify; }
    WeaponModifyType GetWeaponModifyType() const { return weaponModifyType; }
    ProjectileModifyType GetProjectileModifyType() const { return projectileModifyType; }

    ModifyData GetData() const;
    /// A fault for a value that is not of the data type.
    void SetData(const ModifyData& value);
    void SetDataType(ModifyDataType type) { dataType = type; }

    /// For an authoring rule, once the data type is set.
    void CheckValue(Complaints& complaints) const;

    static void Describe(Type<ModifyElement>& type);

private:
    bool weaponModify = true;
    WeaponModifyType weaponModifyType = WeaponModifyType::ShootType;
    ProjectileModifyType projectileModifyType = ProjectileModifyType::FlightSpeed;
    ModifyDataType dataType = ModifyDataType::Int;

    int dataInt = 0;
    float dataFloat = 0;
    ShootType dataShootType = ShootType::Instant;
    SpreadStyle dataShootStyle = SpreadStyle::Fan;
    Ref<PlayerProjectile> dataProjectile;
    Ref<WeaponTargetingSO> dataWeaponTargeting;
};

}  // namespace nightjar
