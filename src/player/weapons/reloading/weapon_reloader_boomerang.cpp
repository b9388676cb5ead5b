/*
 * Keeps the weapon unready from the throw until a pause after the catch has passed. Init listens
 * for the attacker's new projectiles, each boomerang among them is watched for its return, and
 * OnCatch starts the countdown that ReloadUpdate finishes.
 */
#include "player/weapons/reloading/weapon_reloader_boomerang.h"

#include "engine/content/type.h"
#include "player/projectiles/player_projectile_boomerang.h"
#include "player/weapons/attacks/iweapon_attacker.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponReloaderBoomerang);

void WeaponReloaderBoomerang::Describe(Type<WeaponReloaderBoomerang>& type)
{
    type.Field("cooldownAfterCatched", &WeaponReloaderBoomerang::cooldownAfterCatched).Required();
}

void WeaponReloaderBoomerang::Init(IWeaponAttacker& attacker)
{
    attacker.EventProjectileInitted.Add(this, &WeaponReloaderBoomerang::OnProjectileInitted);
    isReady = true;
}

void WeaponReloaderBoomerang::ReloadUpdate(float delta)
{
    // Time in flight is not counted, so a long throw does not shorten the pause.
    if (isReady || !catched) {
        return;
    }
    attackTimer += delta;
    if (attackTimer > cooldownAfterCatched) {
        EndReload();
    }
}

void WeaponReloaderBoomerang::StartReload()
{
    attackTimer = 0;
    catched = false;
    WeaponReloaderBasic::StartReload();
}

void WeaponReloaderBoomerang::OnProjectileInitted(Ref<PlayerProjectile> projectile)
{
    if (const Ref<PlayerProjectileBoomerang> boomerang = projectile.As<PlayerProjectileBoomerang>()) {
        boomerang->EventReturnedToPlayer.Add(this, &WeaponReloaderBoomerang::OnCatch);
    }
}

void WeaponReloaderBoomerang::OnCatch()
{
    catched = true;
    attackTimer = 0;
    EventReloadTimeBecameKnown.Raise(cooldownAfterCatched);
    // This must be the base version: the override would clear catched again, and the countdown
    // would never run.
    WeaponReloaderBasic::StartReload();
}

}  // namespace nightjar
