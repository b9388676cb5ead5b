#pragma once

#include "engine/scene/layers.h"
#include "player/projectiles/constant_direction_projectile.h"

namespace nightjar {

class Renderer;

/// An enemy's bullet. It bursts at the first thing it touches other than its shooter, and harms and breaks whatever is
/// close by. One that is reflected in that contact flies on.
class BulletProjectile : public ConstantDirectionProjectile {
public:
    using ConstantDirectionProjectile::Launch;
    void Launch(Ref<Object> launcher, Vec3 dir, float hitDamage, float metresPerSecond, UnitRole targetsRoleMask);

    /// At its present flight speed.
    float GetFlyTime(Vec3 startPos, Vec3 endPos) const;

    static void Describe(Type<BulletProjectile>& type);

private:
    void GeneralUpdate(float deltaTime) override;
    void OnTriggerCollision(Collider& other) override;
    void Strike(Collider& collider);
    void DisableProjectile();

    float damageRadius = 0.3f;
    float hitImpulse = 10;
    LayerMask damageMask;
    Ref<Renderer> visual1;  // the slug
    Ref<Renderer> visual2;  // its glow, which swells as it bursts
    float damage = 0;
    float existTimer = 0;
};

}  // namespace nightjar
