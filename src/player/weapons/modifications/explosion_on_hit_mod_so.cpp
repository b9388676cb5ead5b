/*
 * Answers a hit with a blast round the place where it landed. OnHit chooses the centre and passes
 * the struck target on as the one to spare. Explosion lets Blast do the show and the breaking,
 * then damages enemies in explosionRadius and, if enableAlert is set, alerts guards in
 * explosionHeardRadius. Neither method changes the object, so one blast leaves nothing behind for
 * the next.
 */
#include "player/weapons/modifications/explosion_on_hit_mod_so.h"

#include "engine/particles/particle_system.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/modifications/blast.h"
#include "units/body/damageable.h"
#include "units/enemies/johnny_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

namespace {

constexpr float kBlastDamage = 1;

}  // namespace

NIGHTJAR_CLASS(ExplosionOnHitModSO);

void ExplosionOnHitModSO::Describe(Type<ExplosionOnHitModSO>& type)
{
    type.Field("explosionEffectScaleReducement", &ExplosionOnHitModSO::explosionEffectScaleReducement);
    type.Field("explosionRadius", &ExplosionOnHitModSO::explosionRadius).Required();
    type.Field("hitImpulse", &ExplosionOnHitModSO::hitImpulse);
    type.Field("explosionHeardRadius", &ExplosionOnHitModSO::explosionHeardRadius);
    type.Field("explosionEffect", &ExplosionOnHitModSO::explosionEffect);
    type.Field("explosionBreakMask", &ExplosionOnHitModSO::explosionBreakMask);
    type.Field("enableAlert", &ExplosionOnHitModSO::enableAlert);
}

void ExplosionOnHitModSO::OnHit(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile,
                                Ref<IHittable> target)
{
    Vec3 centre;
    // The struck component's position comes first and the projectile's is the fallback; with
    // neither there is no place for a blast.
    if (const Ref<Component> struck = target.As<Component>()) {
        centre = struck->GetTransform().Position();
    } else if (projectile) {
        centre = projectile->GetTransform().Position();
    } else {
        return;
    }
    Explosion(WithY(centre, projectileGlobalY), target);
}

void ExplosionOnHitModSO::Explosion(Vec3 pos, Ref<IHittable> ignoreTarget) const
{
    // The effect grows with the radius: 4 m and a coefficient of 0.5 show it at twice its own
    // size.
    Blast::ShowAndBreak(pos, explosionRadius, explosionEffect, explosionRadius * explosionEffectScaleReducement,
                        explosionBreakMask);

    for (const Ref<EnemyFSM>& enemy : EnemyCollection::Instance()->GetEnemies(pos, explosionRadius, false, true)) {
        const Ref<Damageable> body = enemy->GetDamageable();
        // With a null ignoreTarget no body matches, so nobody is spared.
        if (body == ignoreTarget) {
            continue;
        }
        const Vec3 away = Normalized(enemy->GetTransform().Position() - pos);
        body->DoDamage(kBlastDamage, -away, away * hitImpulse, true);
    }

    if (!enableAlert) {
        return;
    }
    // A search of its own, because this radius is independent of the damage radius. The struck
    // target is not left out here.
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::Instance()->GetEnemies(pos, explosionHeardRadius, false, true)) {
        if (const Ref<JohnnyFSM> guard = enemy.As<JohnnyFSM>()) {
            guard->HearGuranteed(pos);
        }
    }
}

}  // namespace nightjar
