/*
 * Keeps one replacement value in one of six typed fields and lets dataType decide which of them is
 * read or written. Describe fills the fields from content but leaves dataType out, so SetDataType
 * has to come before GetData, SetData or CheckValue; until then the element counts as an Int.
 */
#include "player/weapons/modifications/modify_element.h"

#include "engine/content/type.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/attacks/weapon_splash_melee_attack_element.h"
#include "player/weapons/targeting/weapon_targeting.h"

#include <fmt/format.h>

namespace nightjar {

void ModifyElement::Describe(Type<ModifyElement>& type)
{
    type.Field("weaponModify", &ModifyElement::weaponModify);
    type.Field("weaponModifyType", &ModifyElement::weaponModifyType);
    type.Field("projectileModifyType", &ModifyElement::projectileModifyType);
    type.Field("dataInt", &ModifyElement::dataInt);
    type.Field("dataFloat", &ModifyElement::dataFloat);
    type.Field("dataShootType", &ModifyElement::dataShootType);
    type.Field("dataShootStyle", &ModifyElement::dataShootStyle);
    type.Field("dataProjectile", &ModifyElement::dataProjectile);
    type.Field("dataWeaponTargeting", &ModifyElement::dataWeaponTargeting);
}

ModifyData ModifyElement::GetData() const
{
    switch (dataType) {
    case ModifyDataType::Int:
        return dataInt;
    case ModifyDataType::Float:
        return dataFloat;
    case ModifyDataType::ShootType:
        return dataShootType;
    case ModifyDataType::SpreadStyle:
        return dataShootStyle;
    case ModifyDataType::PlayerProjectileLink:
        return dataProjectile;
    case ModifyDataType::WeaponTargetingLink:
        return dataWeaponTargeting;
    }
    // Every enumerator returns above, so this is reached only if dataType holds a number outside
    // the enum.
    throw Fault("dataType");
}

// The type must match exactly, as std::get converts nothing. With dataType Float, a value that
// holds the int 3 throws instead of becoming 3.0, and dataFloat keeps what it had.
void ModifyElement::SetData(const ModifyData& value)
{
    switch (dataType) {
    case ModifyDataType::Int:
        dataInt = std::get<int>(value);
        return;
    case ModifyDataType::Float:
        dataFloat = std::get<float>(value);
        return;
    case ModifyDataType::ShootType:
        dataShootType = std::get<ShootType>(value);
        return;
    case ModifyDataType::SpreadStyle:
        dataShootStyle = std::get<SpreadStyle>(value);
        return;
    case ModifyDataType::PlayerProjectileLink:
        dataProjectile = std::get<Ref<PlayerProjectile>>(value);
        return;
    case ModifyDataType::WeaponTargetingLink:
        dataWeaponTargeting = std::get<Ref<WeaponTargetingSO>>(value);
        return;
    }
    throw Fault("dataType");
}

void ModifyElement::CheckValue(Complaints& complaints) const
{
    const std::string_view stat = weaponModify ? NameOf(weaponModifyType) : NameOf(projectileModifyType);
    // A number in the wrong field shows only if it is not zero, since zero is also the default.
    // With dataType Float, a dataInt of 2 draws the complaint and a dataInt of 0 does not.
    if ((dataInt != 0 && dataType != ModifyDataType::Int) || (dataFloat != 0 && dataType != ModifyDataType::Float)) {
        complaints.push_back(fmt::format("{} takes a value of type {}", stat, NameOf(dataType)));
    }
    if (dataType == ModifyDataType::PlayerProjectileLink && !dataProjectile) {
        complaints.push_back(fmt::format("{} needs a dataProjectile", stat));
    }
    // weaponModify starts as true, so content that names a projectile stat and leaves the flag out
    // is caught here. The comparison is with the enum's zero value, so a stat of that value raises
    // no complaint.
    if (weaponModify && projectileModifyType != ProjectileModifyType{}) {
        complaints.push_back(fmt::format("{} needs weaponModify: false", NameOf(projectileModifyType)));
    }
    if (weaponModify && weaponModifyType == WeaponModifyType::SplashDistance) {
        WeaponSplashMeleeAttackElement::CheckSplashDistance(dataFloat, complaints);
    }
}

}  // namespace nightjar
