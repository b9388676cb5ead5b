#pragma once

#include "engine/scene/layers.h"
#include "player/weapons/modifications/weapon_modification_so.h"

namespace nightjar {

class ParticleSystem;

/// A blast where each hit lands. It never harms the one who was struck, who has had the hit's own damage, but every
/// other enemy in its radius loses a point, behind a wall or not, and whatever breaks in blasts breaks.
class ExplosionOnHitModSO : public WeaponModificationSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController>) override {}
    void OnProjectileLaunch(Ref<WeaponGameplayController>, Ref<PlayerProjectile>) override {}
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;
    bool ActsOnHits() const override { return true; }

    /// At `pos`, sparing `ignoreTarget`.
    void Explosion(Vec3 pos, Ref<IHittable> ignoreTarget) const;

    static void Describe(Type<ExplosionOnHitModSO>& type);

protected:
    static constexpr float projectileGlobalY = 1;  // metres: the height at which every blast goes off

    float explosionRadius = 0;  // metres
    float hitImpulse = 0;
    Ref<ParticleSystem> explosionEffect;
    LayerMask explosionBreakMask;

private:
    float explosionEffectScaleReducement = 1;
    float explosionHeardRadius = 0;  // metres
    bool enableAlert = false;
};

}  // namespace nightjar
