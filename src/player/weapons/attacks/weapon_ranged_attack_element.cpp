/*
 * Deals a shot either as an instant ray or as a launched projectile, as `shootType` says. A shot
 * by direction first asks auto-aim for a target and, if it finds one, continues as a shot at that
 * target. Instant shots break glass, strike enemies and return the end of their trace within the
 * same call, while projectiles report their hits later through `EventHit`. The weapon's reach from
 * `Init` scales the ray lengths, and the bullet scale is refreshed before each attack because a
 * modification may swap the template.
 */
#include "player/weapons/attacks/weapon_ranged_attack_element.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "levels/flow/gameplay_flow.h"
#include "player/breakables/breakable.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/targeting/auto_targeting.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {

namespace {

constexpr LayerMask kWalls = LayerMask::Of(8) | LayerMask::Of(9) | LayerMask::Of(12) | LayerMask::Of(20);
constexpr LayerMask kGlass = LayerMask::Of(15);
constexpr LayerMask kCharacters = LayerMask::Of(10);

// Times the weapon's reach.
constexpr float maxDistToAutoAimK = 2;
constexpr float kGlassReachK = 2;
// With a reach of 10, glass is sought up to 20 and characters up to 30.
constexpr float kPierceReachK = 3;

constexpr float kShortLifetime = 3;  // seconds; a projectile that ends sooner aims only as far as it flies
constexpr float kRayHeight = 0.25f;  // above the start of the shot
constexpr float kInstantDamage = 1;
constexpr float kInstantLift = 0.55f;  // to a push of 1 along the ground
constexpr float kInstantImpulseK = 1.4f;

// The ray is lifted but keeps its direction, so a distance measured along it can be laid off from
// `from` to place the end of a trace.
Ray ShotRay(Vec3 from, Vec3 direction)
{
    return {from + kUp * kRayHeight, direction};
}

float ReachUpToWall(const Ray& ray, float reach)
{
    const std::optional<RayHit> wall = Physics::CastRay(ray, reach, kWalls);
    return wall ? wall->distance : reach;
}

void MarkAlmostKilled(Ref<IHittable> target)
{
    // A target that is not a `Damageable` has no enemy to register and is passed over.
    if (const Ref<Damageable> body = target.As<Damageable>()) {
        EnemyCollection::Instance()->AddToAlmostKilled(body->GetEnemyFSM());
    }
}

void AddBounceTargets(PlayerProjectile& projectile, Ref<IHittable> target)
{
    List<Ref<IHittable>> chain =
        AutoTargeting::FindBounces(target, UnitRole::Terrorist, projectile.BouncesN(), projectile.BounceDistance());
    if (chain.empty()) {
        return;
    }
    GameplayFlow::Instance()->GoSlowMo(SlowMoAnimSO::Type::MultiKill);
    // The chain is marked before the first target joins it, because `LaunchAtTarget` has marked
    // that one already. The target then goes to the front, so the list runs from the first victim
    // through the bounces.
    std::ranges::for_each(chain, MarkAlmostKilled);
    chain.insert(chain.begin(), target);
    projectile.SetTargets(std::move(chain));
}

}  // namespace

NIGHTJAR_CLASS(WeaponRangedAttackElement);

void WeaponRangedAttackElement::Describe(Type<WeaponRangedAttackElement>& type)
{
    type.Field("shootType", &WeaponRangedAttackElement::shootType);
    type.Field("projectileToShoot", &WeaponRangedAttackElement::projectileToShoot);
    type.Field("hitImpulse", &WeaponRangedAttackElement::hitImpulse);
    type.Field("autoAimMaxAng", &WeaponRangedAttackElement::autoAimMaxAng);
    type.Field("piercingShot", &WeaponRangedAttackElement::piercingShot);
    type.Rule(&WeaponRangedAttackElement::CheckAuthoring);
}

void WeaponRangedAttackElement::CheckAuthoring(Complaints& complaints) const
{
    if (shootType != ShootType::Instant && !projectileToShoot) {
        complaints.emplace_back("only an Instant weapon can do without a projectileToShoot");
    }
}

void WeaponRangedAttackElement::Init(float weaponDistance)
{
    maxDistance = weaponDistance;
    RefreshBulletScale();
}

void WeaponRangedAttackElement::AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target)
{
    RefreshBulletScale();
    if (shootType == ShootType::Instant) {
        // The shot is fired while the arguments are evaluated, so `EventHittedTarget` comes before
        // the event that carries the trace.
        EventAttackedFromToPosition.Raise(target, initialPosition, ShootInstantAtTarget(initialPosition, target));
    } else {
        LaunchAtTarget(initialPosition, target);
        EventAttackedTarget.Raise(target);
    }
}

void WeaponRangedAttackElement::AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection)
{
    RefreshBulletScale();
    // The target found here need not lie on the line of the shot: the attack then turns towards it
    // and is reported as one at a target, not at a direction.
    const Ref<IHittable> target = AutoTargeting::FindTarget(initialPosition, attackDirection, kWalls, nullptr,
                                                            UnitRole::Terrorist, autoAimMaxAng, AutoAimDistance());
    if (target) {
        GameplayFlow::Instance()->GoSlowMo(SlowMoAnimSO::Type::Regular);
        AttackAtTarget(initialPosition, target);
    } else if (shootType == ShootType::Instant) {
        const Vec3 end = ShootInstantAtDirection(initialPosition, attackDirection);
        EventAttackedFromToPosition.Raise(nullptr, initialPosition, end);
    } else {
        LaunchAtDirection(initialPosition, attackDirection);
        EventAttackedAtDirection.Raise(attackDirection);
    }
}

void WeaponRangedAttackElement::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    switch (modifyType) {
    case WeaponModifyType::ShootType:
        shootType = std::get<ShootType>(modifyData);
        break;
    case WeaponModifyType::ProjectileToShoot:
        projectileToShoot = std::get<Ref<PlayerProjectile>>(modifyData);
        break;
    case WeaponModifyType::HitImpulse:
        hitImpulse = std::get<float>(modifyData);
        break;
    case WeaponModifyType::PiercingShot:
        piercingShot = IsSwitchedOn(modifyData);
        break;
    default:
        break;
    }
}

// How far auto-aim may look. With a reach of 8 it is 16, but a projectile with a lifetime of 2 s
// gives its own flight distance instead, so that no target is chosen beyond its flight. A lifetime
// of exactly 3 s still uses the reach.
float WeaponRangedAttackElement::AutoAimDistance() const
{
    if (shootType != ShootType::Instant && projectileToShoot && projectileToShoot->BulletLifetime() < kShortLifetime) {
        return projectileToShoot->BulletFlightDistance();
    }
    return maxDistToAutoAimK * maxDistance;
}

Vec3 WeaponRangedAttackElement::ShootInstantAtTarget(Vec3 from, Ref<IHittable> target) const
{
    const Vec3 direction = Normalized(HittableTargeter::GetShootPosition(target) - from);
    // Read before the hit, so the trace ends where the target stood when the shot was fired.
    const Vec3 targetPosition = HittableTargeter::GetTransformPosition(target);
    BreakGlass(from, direction);
    HitInstantly(from, target);
    // The target has just been struck, so `Pierce` is told to leave it out; otherwise the ray
    // would strike it a second time.
    return piercingShot ? from + direction * Pierce(from, direction, target) : targetPosition;
}

Vec3 WeaponRangedAttackElement::ShootInstantAtDirection(Vec3 from, Vec3 direction) const
{
    BreakGlass(from, direction);
    return from + direction * Pierce(from, direction, nullptr);
}

void WeaponRangedAttackElement::BreakGlass(Vec3 from, Vec3 direction) const
{
    const Ray ray = ShotRay(from, direction);
    // A wall ends the search even for a piercing shot, so glass behind it stays whole.
    for (const RayHit& hit : Physics::CastRayAll(ray, ReachUpToWall(ray, kGlassReachK * maxDistance), kGlass)) {
        const Ref<Breakable> glass = hit.collider->Get<Breakable>();
        if (glass && glass->ShouldBreak(BreakSource::FromShooting)) {
            glass->Break(hit.point, ray.direction);
        }
    }
}

// Strikes enemies along the ray and returns the length of the trace. An ordinary shot stops at a
// wall and at the first enemy it strikes; a piercing one ignores walls and strikes each enemy
// found. With a reach of 10 and a wall at 12, an ordinary shot that meets nobody returns 12. A
// piercing one that meets enemies at 5 and 9 strikes both and returns 9, or 30 if it meets nobody.
// This counts on the hits being ordered from near to far.
float WeaponRangedAttackElement::Pierce(Vec3 from, Vec3 direction, Ref<IHittable> avoidTarget) const
{
    const Ray ray = ShotRay(from, direction);
    const float fullReach = kPierceReachK * maxDistance;
    const float reach = piercingShot ? fullReach : ReachUpToWall(ray, fullReach);
    const List<RayHit> hits = Physics::CastRayAll(ray, reach, kCharacters);

    for (const RayHit& hit : hits) {
        const Ref<Damageable> body = hit.collider ? hit.collider->Get<Damageable>() : nullptr;
        // Characters of other roles are not harmed, and an ordinary shot goes on past them to look
        // for an enemy.
        if (!body || body->GetRole() != UnitRole::Terrorist || body == avoidTarget) {
            continue;
        }
        HitInstantly(from, body);
        if (!piercingShot) {
            return hit.distance;
        }
    }
    return hits.empty() ? reach : hits.back().distance;
}

void WeaponRangedAttackElement::HitInstantly(Vec3 from, Ref<IHittable> target) const
{
    const Vec3 position = HittableTargeter::GetTransformPosition(target);
    const Vec3 toTarget = position - from;
    // The push is level before the lift is added. With a `hitImpulse` of 10 it is 14 along the
    // ground and 0.55 * 14 = 7.7 upwards.
    const Vec3 impulse = WithY(Normalized(WithY(toTarget, 0)), kInstantLift) * (hitImpulse * kInstantImpulseK);
    if (!NoiseSilencer::silentKilling) {
        NoiseTransmitter::Instance()->RaiseNoise(position, target);
    }
    target->Hit(kInstantDamage, -toTarget, impulse);
    EventHittedTarget.Raise(nullptr, target);
}

// Reads the scale only when the template has changed, so later projectiles keep the scale it had
// when first seen. Without a template the old scale stays.
void WeaponRangedAttackElement::RefreshBulletScale()
{
    if (projectileToShoot && projectileToShoot != bulletScaleProj) {
        bulletScaleProj = projectileToShoot;
        bulletScale = projectileToShoot->GetTransform().Scale();
    }
}

// Needs a template, and a scale already refreshed from it. The hit handler is added before the
// launch, so that a hit during the launch is reported too.
Ref<PlayerProjectile> WeaponRangedAttackElement::MakeProjectile()
{
    const Ref<PlayerProjectile> projectile = Instantiate(projectileToShoot);
    projectile->GetTransform().SetLocalScale(bulletScale);
    projectile->SetTargetRoleMask(UnitRole::Terrorist);
    projectile->EventHit.Add(
        this, [this](Ref<PlayerProjectile> flown, Ref<IHittable> struck) { EventHittedTarget.Raise(flown, struck); });
    return projectile;
}

void WeaponRangedAttackElement::LaunchAtTarget(Vec3 from, Ref<IHittable> target)
{
    const Ref<PlayerProjectile> projectile = MakeProjectile();
    MarkAlmostKilled(target);
    projectile->LaunchToTarget(from, target, hitImpulse);
    // Modifications are applied here, and may give it bounces.
    EventProjectileInitted.Raise(projectile);
    // This must follow the event, as the number of bounces is read from the projectile here and
    // listeners may have just changed it.
    AddBounceTargets(*projectile, target);
}

// With no target there is nobody to mark as almost killed and no start for a chain of bounces.
void WeaponRangedAttackElement::LaunchAtDirection(Vec3 from, Vec3 direction)
{
    const Ref<PlayerProjectile> projectile = MakeProjectile();
    projectile->LaunchToDirection(from, direction, nullptr, hitImpulse);
    EventProjectileInitted.Raise(projectile);
}

}  // namespace nightjar
