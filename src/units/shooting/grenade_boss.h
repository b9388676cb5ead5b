#pragma once

#include "engine/math/color.h"
#include "engine/scene/layers.h"
#include "foundation/timers/singleton_timer.h"
#include "player/projectiles/grenade_projectile.h"

namespace nightjar {

class Material;
class ParticleSystem;

/// An enemy's grenade. It flies its arc to where the hero was seen, and goes off at once if it meets him on the way.
/// Once it has landed it marks its blast on the floor, shows its countdown over itself and goes off when that runs
/// out. The blast breaks what it can and hurts whoever its thrower aims at, and anyone hidden, but no other guard.
class GrenadeBoss : public GrenadeProjectile {
public:
    void Launch(Ref<Object> launcher, const ProjectileInfo& info, float blastDamage, float metresPerSecond,
                UnitRole targetRoleMask);
    void Land();
    void Explode();

    static void Describe(Type<GrenadeBoss>& type);

private:
    static constexpr int circleRimPoints = 24;
    static constexpr float circleGrowTime = 0.3f;  // seconds
    static constexpr float shortestReach = 1.5f;   // metres: the blast is measured from the grenade, not the floor

    void OnStart() override;
    void OnAfterFrame() override;
    void GeneralUpdate(float /*deltaTime*/) override {}
    void OnTriggerCollision(Collider& other) override;
    void Strike(Collider& collider);
    void CheckAuthoring(Complaints& complaints) const;

    Ref<ParticleSystem> explosionVfx;
    LayerMask explosionMask;
    float explosionRadius = 5;  // metres
    float timeToExplode = 2;    // seconds after landing
    Ref<Material> circleMaterial;
    float uiTimerOffset = 1.5f;  // metres over the grenade
    float fxUpOffset = 0;        // metres over a landed grenade
    Color timerColor = Color::Red;

    float damage = 0;
    Ref<Object> circleGO;
    TimerHandle explodeTimer;
};

}  // namespace nightjar
