/*
 * Holds a list of stat replacements, each aimed either at the weapon or at its projectiles, and
 * routes them by that choice. On load each element is told which data type its stat takes, from
 * the two switch tables at the end. OnUpgradeApply then hands the weapon elements to the
 * controller, and OnProjectileLaunch hands the rest to the projectile being launched. The other
 * queries only read the list.
 */
#include "player/weapons/modifications/weapon_stats_mod_so.h"

#include "engine/content/type.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/weapon_gameplay_controller.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponStatsModSO);

void WeaponStatsModSO::Describe(Type<WeaponStatsModSO>& type)
{
    type.Field("modifies", &WeaponStatsModSO::modifies).Required();
    type.Rule([](const WeaponStatsModSO& modification, Complaints& complaints) {
        for (const ModifyElement& element : modification.modifies) {
            element.CheckValue(complaints);
        }
    });
}

void WeaponStatsModSO::OnLoad()
{
    for (ModifyElement& element : modifies) {
        // The element's side picks the table: AttackCooldown on the weapon side gives Float,
        // BouncesN on the projectile side gives Int.
        element.SetDataType(element.WeaponModify() ? GetDataTypeForWeaponModify(element.GetWeaponModifyType())
                                                   : GetDataTypeForProjectileModify(element.GetProjectileModifyType()));
    }
}

void WeaponStatsModSO::OnUpgradeApply(Ref<WeaponGameplayController> weapon)
{
    for (const ModifyElement& element : modifies) {
        if (element.WeaponModify()) {
            weapon->ApplyStatsModification(element.GetWeaponModifyType(), element.GetData());
        }
    }
}

void WeaponStatsModSO::OnProjectileLaunch(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile)
{
    if (!projectile) {
        return;
    }
    for (const ModifyElement& element : modifies) {
        if (!element.WeaponModify()) {
            projectile->ApplyModification(element.GetProjectileModifyType(), element.GetData());
        }
    }
}

std::optional<ModifyData> WeaponStatsModSO::NewValueOf(WeaponModifyType stat) const
{
    std::optional<ModifyData> value;
    // There is no early exit, so when a stat is listed twice the later element wins, as it does
    // when OnUpgradeApply replaces stats in list order. ShotsPerAttack set to 2 and then to 3
    // yields 3; a stat that is not listed yields an empty optional.
    for (const ModifyElement& element : modifies) {
        if (element.WeaponModify() && element.GetWeaponModifyType() == stat) {
            value = element.GetData();
        }
    }
    return value;
}

List<WeaponModifyType> WeaponStatsModSO::WeaponStatsSet() const
{
    List<WeaponModifyType> stats;
    // Keeps list order and duplicates: a stat set by two elements is returned twice.
    for (const ModifyElement& element : modifies) {
        if (element.WeaponModify()) {
            stats.push_back(element.GetWeaponModifyType());
        }
    }
    return stats;
}

List<ProjectileModifyType> WeaponStatsModSO::ProjectileStatsSet() const
{
    List<ProjectileModifyType> stats;
    for (const ModifyElement& element : modifies) {
        if (!element.WeaponModify()) {
            stats.push_back(element.GetProjectileModifyType());
        }
    }
    return stats;
}

// Must agree with the code that reads the value. WeaponReloaderWithCD, for one, takes
// AttackCooldown with std::get<float>, which throws if the data holds another type.
ModifyDataType WeaponStatsModSO::GetDataTypeForWeaponModify(WeaponModifyType mod)
{
    switch (mod) {
    case WeaponModifyType::ShootType:
        return DataType::ShootType;
    case WeaponModifyType::ShootStyle:
        return DataType::SpreadStyle;
    case WeaponModifyType::ProjectileToShoot:
        return DataType::PlayerProjectileLink;
    case WeaponModifyType::WeaponTargeting:
        return DataType::WeaponTargetingLink;
    case WeaponModifyType::ShotsPerAttack:
    case WeaponModifyType::PiercingShot:
    case WeaponModifyType::BulletsPerShot:
    case WeaponModifyType::MaxTargets:
        return DataType::Int;
    case WeaponModifyType::ShootSpreadAngle:
    case WeaponModifyType::TimeBetweenShots:
    case WeaponModifyType::HitImpulse:
    case WeaponModifyType::BulletsSpreadAngle:
    case WeaponModifyType::SplashAngle:
    case WeaponModifyType::SplashDistance:
    case WeaponModifyType::ShootDistance:
    case WeaponModifyType::WaveDamageIgnore:
    case WeaponModifyType::AttackDelay:
    case WeaponModifyType::AttackCooldown:
        return DataType::Float;
    }
    // Reached only by a value with no case above, such as a newly added stat, which thus fails
    // loudly instead of getting a wrong type.
    throw Fault("mod");
}

ModifyDataType WeaponStatsModSO::GetDataTypeForProjectileModify(ProjectileModifyType mod)
{
    switch (mod) {
    case ProjectileModifyType::WallBounceN:
    case ProjectileModifyType::BouncesN:
    case ProjectileModifyType::BoomerangBouncesN:
    // This and the two piercing stats are carried as whole numbers, like the bounce counts.
    case ProjectileModifyType::StayInWalls:
    case ProjectileModifyType::PiercingThroughWalls:
    case ProjectileModifyType::PiercingThroughEnemies:
        return DataType::Int;
    case ProjectileModifyType::FlightSpeed:
    case ProjectileModifyType::BounceDistance:
    case ProjectileModifyType::FlightTime:
        return DataType::Float;
    }
    throw Fault("mod");
}

}  // namespace nightjar
