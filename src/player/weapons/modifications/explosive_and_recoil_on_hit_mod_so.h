#pragma once

#include "engine/routines/routine.h"
#include "player/weapons/modifications/explosion_on_hit_mod_so.h"

namespace nightjar {

class Damageable;

/// A sticky charge: the projectile stays in the guard whom it struck and goes off `detonationTime` later, throwing him
/// along its flight. It does nothing to anything but a guard.
///
/// The countdown keeps the pace of its first frame, and lives on the projectile: a projectile that is gone or switched
/// off by then never goes off.
class ExplosiveAndRecoilOnHitModSO : public ExplosionOnHitModSO {
public:
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;
    bool NeedsProjectile() const override { return true; }

    /// For an authoring rule: a projectile that clings goes after five seconds, so the charge must go off sooner.
    float DetonationTime() const { return detonationTime; }

    static void Describe(Type<ExplosiveAndRecoilOnHitModSO>& type);

private:
    Routine Countdown(Ref<PlayerProjectile> projectile, Ref<Damageable> body) const;

    float detonationTime = 2;  // seconds
    float explosionHeightCoefficient = 0;
    float explosionBodyImpulse = 0;
};

}  // namespace nightjar
