#pragma once

#include "player/weapons/modifications/explosion_on_hit_mod_so.h"

namespace nightjar {

class Damageable;

/// A panic bomb. The projectile sticks to the guard whom it strikes, who runs in terror to his nearest comrade until it
/// goes off `detonationTime` later. It harms nobody itself, but a heavy guard feels it land, though never enough to
/// floor him. A bomb that finds no guard to frighten goes off at once, where it stopped.
///
/// A weapon that takes it loses its own modifications, if they have not come into force yet.
class PanicAndExplosionOnHitModSO : public ExplosionOnHitModSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController> weapon) override;
    void OnProjectileLaunch(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile) override;
    bool NeedsProjectile() const override { return true; }
    List<ProjectileModifyType> ProjectileStatsSet() const override { return {ProjectileModifyType::StayInWalls}; }
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;

    static void Describe(Type<PanicAndExplosionOnHitModSO>& type);

private:
    /// Whether the guard could be sent off in panic.
    bool Frighten(Ref<Damageable> body, Ref<PlayerProjectile> projectile) const;

    float panicRad = 1;        // metres in which he looks for a comrade to run to
    float detonationTime = 2;  // seconds
};

}  // namespace nightjar
