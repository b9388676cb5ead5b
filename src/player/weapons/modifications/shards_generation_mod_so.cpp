/*
 * Sends out a fan of new projectiles some time after a hit, each aimed by itself. OnHit copies
 * what it needs from the projectile and starts a timer; FireFan then works out each shard's line
 * and picks one of the two LaunchProjectile overloads, by target or by direction; Release finishes
 * the shard once it is launched. The Hit copy belongs to its own fan, whereas projPos and
 * targetsMask sit on the asset and are read only when the fan fires.
 */
#include "player/weapons/modifications/shards_generation_mod_so.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "foundation/math/geometry.h"
#include "foundation/timers/singleton_timer.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/modifications/blast.h"
#include "player/weapons/targeting/auto_targeting.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr float kBlastDamage = 1;
constexpr float kStraightBack = 1;  // degrees either side of the line on which a shard would hit the same wall

}  // namespace

NIGHTJAR_CLASS(ShardsGenerationModSO);

void ShardsGenerationModSO::Describe(Type<ShardsGenerationModSO>& type)
{
    type.Field("shardsAmount", &ShardsGenerationModSO::shardsAmount);
    type.Field("angSpan", &ShardsGenerationModSO::angSpan);
    type.Field("hitImpulse", &ShardsGenerationModSO::hitImpulse);
    type.Field("error", &ShardsGenerationModSO::error);
    type.Field("appearDelay", &ShardsGenerationModSO::appearDelay);
    type.Field("shardProjectile", &ShardsGenerationModSO::shardProjectile).Required();
    type.Field("wallBouncesN", &ShardsGenerationModSO::wallBouncesN);
    type.Field("withExplosion", &ShardsGenerationModSO::withExplosion);
    type.Field("explosionEffect", &ShardsGenerationModSO::explosionEffect);
    type.Field("explosionRadius", &ShardsGenerationModSO::explosionRadius);
    type.Field("explosionBreakMask", &ShardsGenerationModSO::explosionBreakMask);
    type.Rule([](const ShardsGenerationModSO& shards, Complaints& complaints) {
        // FireFan divides by shardsAmount - 1, so a single shard would give 0/0 and an angle that
        // is not a number.
        if (shards.shardsAmount < 2) {
            complaints.push_back(fmt::format("a fan needs a shardsAmount of at least 2, not {}", shards.shardsAmount));
        }
    });
}

void ShardsGenerationModSO::OnHit(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile,
                                  Ref<IHittable> target)
{
    if (!projectile) {
        return;
    }
    targetsMask = projectile->TargetRoleMask();
    projPos = projectile->GetTransform().Position();
    // A hit without a target counts as a wall, which makes FireFan leave out a shard on the middle
    // line.
    const Hit hit{target, !target, projectile->GetFlightDirection(), projectile->WallsMask(),
                  projectile->TargetRoleMask()};
    SingletonTimer::AddTimer(appearDelay, [this, hit] { FireFan(hit); });
}

void ShardsGenerationModSO::FireFan(const Hit& hit)
{
    // The height is dropped before normalising, so the fan lies flat and a slanted flight still
    // gives a line of full length.
    const Vec2 along = Normalized(Vec2(hit.flightDirection.x, hit.flightDirection.z));
    for (int i = 0; i < shardsAmount; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(shardsAmount - 1);
        // Both edges of the span get a shard. Five shards over 90 degrees fly at -45, -22.5, 0,
        // 22.5 and 45; after a wall the one at 0 is skipped and four remain. Four shards fly at
        // -45, -15, 15 and 45, so a wall costs none of them.
        const float angle = std::lerp(-angSpan / 2, angSpan / 2, share);
        if (hit.struckWall && angle > -kStraightBack && angle < kStraightBack) {
            continue;
        }
        const Vec2 turned = Helper::RotateVector(along, angle);
        const Vec3 dir(turned.x, 0, turned.y);
        const Ref<IHittable> aim =
            AutoTargeting::FindTarget(projPos, dir, hit.wallsMask, hit.target, hit.roleMask, error, maxAutotarDistance);
        if (aim) {
            LaunchProjectile(aim);
        } else {
            LaunchProjectile(Normalized(dir));
        }
    }
}

void ShardsGenerationModSO::LaunchProjectile(Vec3 attackDir)
{
    const Ref<PlayerProjectile> shard = Instantiate(shardProjectile);
    // The start lies one metre out along the shard's line but at a fixed height, whatever the
    // height of the hit. From a hit at (2, 0.4, 3) along (1, 0, 0) it is (3, 1, 3).
    shard->LaunchToDirection(WithY(projPos + attackDir * shift, projectileGlobalY), attackDir, nullptr, hitImpulse);
    Release(shard);
}

void ShardsGenerationModSO::LaunchProjectile(Ref<IHittable> target)
{
    const Ref<Component> struck = target.As<Component>();
    // A target that is not a Component has no position to read, so the offset is zero and the
    // shard starts straight above or below the hit point, at the fixed height.
    const Vec3 toTarget = struck ? Normalized(struck->GetTransform().Position() - projPos) : Vec3();
    const Ref<PlayerProjectile> shard = Instantiate(shardProjectile);
    if (const Ref<Damageable> body = target.As<Damageable>(); body && body->GetEnemyFSM()) {
        EnemyCollection::Instance()->AddToAlmostKilled(body->GetEnemyFSM());
    }
    shard->LaunchToTarget(WithY(projPos + toTarget * shift, projectileGlobalY), target, hitImpulse);
    Release(shard);
}

void ShardsGenerationModSO::Release(Ref<PlayerProjectile> shard)
{
    shard->SetTargetRoleMask(targetsMask);
    // The handler runs when the shard lands and reads withExplosion and the blast settings from
    // the asset at that moment, so the asset has to outlive its shards.
    shard->EventHit.Add(this, [this](Ref<PlayerProjectile> landed, Ref<IHittable>) {
        if (withExplosion) {
            Explosion(landed->GetTransform().Position());
        }
    });
    shard->ApplyModification(ProjectileModifyType::WallBounceN, wallBouncesN);
}

void ShardsGenerationModSO::Explosion(Vec3 pos) const
{
    Blast::ShowAndBreak(pos, explosionRadius, explosionEffect, explosionRadius, explosionBreakMask);
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::Instance()->GetEnemies(pos, explosionRadius, false, true)) {
        // The push points outward from the burst. Damage and impulse are the same for everyone
        // found within the radius, with no falling off towards its edge, and hitImpulse is the
        // value that the shards were launched with.
        const Vec3 away = Normalized(enemy->GetTransform().Position() - pos);
        enemy->GetDamageable()->DoDamage(kBlastDamage, -away, away * hitImpulse);
    }
}

}  // namespace nightjar
