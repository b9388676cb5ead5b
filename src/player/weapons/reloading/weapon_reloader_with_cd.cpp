/*
 * Counts the time since the last strike and makes the weapon ready once it exceeds the cooldown.
 */
#include "player/weapons/reloading/weapon_reloader_with_cd.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponReloaderWithCD);

void WeaponReloaderWithCD::Describe(Type<WeaponReloaderWithCD>& type)
{
    type.Field("attackCooldown", &WeaponReloaderWithCD::attackCooldown).Required();
}

void WeaponReloaderWithCD::ReloadUpdate(float delta)
{
    attackTimer += delta;
    // The comparison is strict: with a cooldown of 0.5 and steps of 0.25, readiness comes on the
    // third step.
    if (attackTimer > attackCooldown) {
        EndReload();
    }
}

void WeaponReloaderWithCD::StartReload()
{
    attackTimer = 0;
    EventReloadTimeBecameKnown.Raise(attackCooldown);
    WeaponReloaderBasic::StartReload();
}

void WeaponReloaderWithCD::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    if (modifyType == WeaponModifyType::AttackCooldown) {
        // Also alters a pause already running, whose announced time stays the old one.
        attackCooldown = std::get<float>(modifyData);
    }
}

}  // namespace nightjar
