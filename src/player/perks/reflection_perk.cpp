/*
 * Turns some of the shots that would hurt the hero back at his enemies. OnPreDamage() runs before
 * the damage is dealt; if the throw succeeds it sets the damage to 0 and passes the source to
 * StrikeBack() for an instant hit or to ReturnProjectile() for a flying one. Both look for a new
 * target with FindNewTarget() and fall back on a random direction. Only the instant hit draws the
 * trail and breaks props itself. The texts come from a pool and return to it through a static
 * event.
 */
#include "player/perks/reflection_perk.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/debug_draw/ddraw.h"
#include "player/breakables/breakable.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/reflection_text.h"
#include "player/projectiles/constant_direction_projectile.h"
#include "player/weapons/targeting/auto_targeting.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "services/effects/ps_pool.h"
#include "services/effects/ps_wrapper.h"
#include "units/model/ihittable.h"
#include "units/skins/player_skin_host.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr float kEffectHeight = 4;  // in the hero's own units
constexpr int kPreparedTexts = 2;
constexpr float kMissReach = 50;  // metres
constexpr float kStrikeDamage = 1;
constexpr float kAimAboveFeet = 1;  // metres
constexpr float kTrailShare = 0.95f;
constexpr float kWallRayShown = 1;  // seconds, so that a stray shot's ray can be followed

Vec3 GroundDirection(Vec3 from, Vec3 to)
{
    // The height is dropped before the length is made 1: a way of (3, 2, 4) gives (0.6, 0, 0.8).
    return Normalized(WithY(to - from, 0));
}

bool LiesUnder(const Transform& part, const Transform& whole)
{
    // The walk starts at the part itself, so a sprite that sits directly on the trail's own
    // transform also passes.
    for (const Transform* above = &part; above; above = above->Parent().Get()) {
        if (above == &whole) {
            return true;
        }
    }
    return false;
}

Ref<IHittable> HittableOn(Ref<Object> object)
{
    return object ? object->Get<IHittable>() : nullptr;
}

}  // namespace

NIGHTJAR_CLASS(ReflectionPerk);

void ReflectionPerk::Describe(Type<ReflectionPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("reflectionChance", &ReflectionPerk::reflectionChance);
    type.Field("projectileSpeedIncrease", &ReflectionPerk::projectileSpeedIncrease);
    type.Field("chanceToReflectInOwnerProjectile", &ReflectionPerk::chanceToReflectInOwnerProjectile);
    type.Field("chanceToReflectinOwnerInstant", &ReflectionPerk::chanceToReflectinOwnerInstant);
    type.Field("newTargetsRole", &ReflectionPerk::newTargetsRole).Required();
    type.Field("wallsMask", &ReflectionPerk::wallsMask).Required();
    type.Field("propsMask", &ReflectionPerk::propsMask).Required();
    type.Field("trailSR1", &ReflectionPerk::trailSR1).Required();
    type.Field("trailSR2", &ReflectionPerk::trailSR2).Required();
    type.Field("trailLifetime", &ReflectionPerk::trailLifetime);
    type.Field("trail", &ReflectionPerk::trail).Required();
    type.Field("reflectionEffect", &ReflectionPerk::reflectionEffect).Required();
    type.Field("reflectionTextPrefab", &ReflectionPerk::reflectionTextPrefab).Required();
    type.Field("reflectionTextHeight", &ReflectionPerk::reflectionTextHeight);
    type.Field("reflectionMaxAngle", &ReflectionPerk::reflectionMaxAngle);
    type.Field("reflectionMaxDistance", &ReflectionPerk::reflectionMaxDistance);
    type.Rule(&ReflectionPerk::CheckAuthoring);
}

void ReflectionPerk::CheckAuthoring(Complaints& complaints) const
{
    if (newTargetsRole != UnitRole::Terrorist) {
        complaints.emplace_back("what is turned back may hit only enemies: 'newTargetsRole' must be [Terrorist]");
    }
    if (!trail) {
        return;
    }
    // A sprite elsewhere would not follow when DrawTrail() moves, turns and stretches the trail.
    for (const Ref<SpriteRenderer>& sprite : {trailSR1, trailSR2}) {
        if (sprite && !LiesUnder(sprite->GetTransform(), *trail)) {
            complaints.push_back(
                fmt::format("'{}' must lie on the trail, which is stretched", sprite->GetObject().Name()));
        }
    }
}

void ReflectionPerk::OnStart()
{
    PlayerPerk::OnStart();
    GameConnector::PlayerStats()->EventPreDamage.Add(this, &ReflectionPerk::OnPreDamage);
    reflectionTextPool = Pool<ReflectionText>(
        CloneFactory(reflectionTextPrefab, GameConnector::Player()->GetTransform()), kPreparedTexts);
    ReflectionText::EventReleased.Add(this, &ReflectionPerk::ReleaseText);
    if (trailSR1) {
        // The authored alpha must be read before it is set to 0, since DrawTrail() needs it to
        // light the trail up. The value of the first sprite serves for both.
        alpha0 = trailSR1->GetColor().a;
        trailSR1->SetColor(trailSR1->GetColor().WithAlpha(0));
    }
    if (trailSR2) {
        trailSR2->SetColor(trailSR2->GetColor().WithAlpha(0));
    }
}

void ReflectionPerk::OnDestroy()
{
    // The event is static and outlives this perk, so it must not keep a handler of it. The stats
    // may already be gone when the level closes, hence the test below.
    ReflectionText::EventReleased.RemoveAll(this);
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) {
        stats->EventPreDamage.RemoveAll(this);
    }
}

void ReflectionPerk::ReleaseText(Ref<ReflectionText> text)
{
    reflectionTextPool.Return(text);
}

void ReflectionPerk::OnPreDamage(HitType hitType, Ref<Component> source, float& damage)
{
    // Other kinds of hit pass with their damage unchanged.
    if (hitType != HitType::Instant && hitType != HitType::Projectile) {
        return;
    }
    // A throw above the chance fails: against 0.3, a throw of 0.25 reflects and one of 0.4 does
    // not.
    if (Random::Value() > reflectionChance) {
        return;
    }
    // `damage` is a reference, so this takes the harm out of the hit for the caller too. It
    // happens whether or not a target is found afterwards.
    damage = 0;
    if (hitType == HitType::Instant) {
        StrikeBack(source);
    } else {
        ReturnProjectile(source);
    }
    Transform& hero = GameConnector::Player()->GetTransform();
    PSPool::Instance()->Play(reflectionEffect->Marker(), kUp * kEffectHeight, Quat(), hero);
    reflectionTextPool.Get()->AppearWithAnimation(kUp * reflectionTextHeight);
}

Ref<IHittable> ReflectionPerk::FindNewTarget(Vec3 from, Vec3 direction, Ref<IHittable> avoided) const
{
    return AutoTargeting::FindTarget(from, direction, wallsMask, avoided, newTargetsRole, reflectionMaxAngle,
                                     reflectionMaxDistance);
}

void ReflectionPerk::StrikeBack(Ref<Component> source)
{
    const Vec3 hero = GameConnector::Player()->GetTransform().Position();
    Ref<IHittable> avoided;
    // The chance is that of leaving the shooter among the possible targets. If the throw is above
    // it he is passed to the search as the one to avoid.
    if (Random::Value() > chanceToReflectinOwnerInstant && source) {
        avoided = HittableOn(source->GetObject());
    }
    // A shot that names no shooter is taken to come from where the hero looks.
    const Vec3 towards = source ? GroundDirection(hero, source->GetTransform().Position())
                                : WithY(GameConnector::Player()->GetTransform().Forward(), 0);
    const Ref<IHittable> target = FindNewTarget(hero, towards, avoided);
    // The search runs from the hero's position, but the shot and its trail start at his hit bone.
    const Vec3 start = GameConnector::GetPlayerSkinHost()->HitBone()->GetTransform().Position();

    Vec3 end;
    if (target) {
        end = HittableTargeter::GetTransformPosition(target) + kUp * kAimAboveFeet;
        target->Hit(kStrikeDamage, end - start, start - end);
    } else {
        // With no target the shot still goes somewhere: up to the first wall, or 50 m if it meets
        // none.
        const Vec3 direction = Normalized(RandomReflectionDirection(towards));
        RayHit wall;
        const bool met = DDraw::Raycast(start, direction, wall, kMissReach, wallsMask, kWallRayShown);
        end = met ? wall.point : start + direction * kMissReach;
    }
    // `end` is settled by now, so only props between the hero and the target or wall are touched.
    BreakAlong(start, end);
    DrawTrail(start, end, true);
}

void ReflectionPerk::BreakAlong(Vec3 start, Vec3 end) const
{
    const Vec3 push = Normalized(end - start);
    for (const RayHit& hit : DDraw::RaycastAll(start, end, propsMask)) {
        // Not everything on the props' layers can break, and a breakable may refuse a shot, so
        // both are asked before Break().
        const Ref<Breakable> breakable = hit.collider ? hit.collider->Get<Breakable>() : nullptr;
        if (breakable && breakable->ShouldBreak(BreakSource::FromShooting)) {
            breakable->Break(hit.point, push);
        }
    }
}

void ReflectionPerk::ReturnProjectile(Ref<Component> source)
{
    const Ref<Projectile> projectile = source.As<Projectile>();
    if (!projectile) {
        return;
    }
    // The new role and the mark apply to every projectile, while the speed and direction below are
    // changed only for those that fly straight.
    projectile->SetTargetRoleMask(newTargetsRole);
    projectile->SetAsReflected();
    const Ref<ConstantDirectionProjectile> straight = projectile.As<ConstantDirectionProjectile>();
    if (!straight) {
        return;
    }
    straight->SetFlightSpeed(straight->FlightSpeed() * projectileSpeedIncrease);

    Ref<IHittable> avoided;
    // Without an owner there is nobody to avoid, and the chance is not thrown at all.
    if (const Ref<Object> owner = straight->Owner(); owner && Random::Value() > chanceToReflectInOwnerProjectile) {
        avoided = HittableOn(owner);
    }
    const Vec3 hero = GameConnector::Player()->GetTransform().Position();
    const Vec3 position = straight->GetTransform().Position();
    const Vec3 towards = GroundDirection(hero, position);
    if (const Ref<IHittable> target = FindNewTarget(hero, towards, avoided)) {
        const HittableTargeter::AimPoint aim = HittableTargeter::GetTransformAndShift(target);
        // The target is sought from the hero, but the flight is aimed from where the projectile is
        // now; aimed from the hero it would pass beside the target.
        straight->SetConstantFlightDirection(Normalized(aim.transform->Position() + aim.shift - position));
    } else {
        straight->SetConstantFlightDirection(RandomReflectionDirection(towards));
    }
}

Vec3 ReflectionPerk::RandomReflectionDirection(Vec3 around) const
{
    // The angle is the whole width of the fan, half to each side. With 60 degrees and a throw of
    // 0.25 the result is -15. The turn is about the vertical, so the direction stays level.
    const float degrees = Lerp(-reflectionMaxAngle / 2, reflectionMaxAngle / 2, Random::Value());
    return AngleAxis(degrees, kUp) * WithY(around, 0);
}

void ReflectionPerk::DrawTrail(Vec3 start, Vec3 end, bool animated)
{
    const Vec3 way = end - start;
    trail->SetPosition(start);
    // The length of the way is in world units but the scale is set in local ones, so the parents'
    // share is divided out. With a world scale of 2, a local one of 1 and a way of 10, the local
    // scale becomes 4.75, which is 9.5 in the world.
    const float worldPerLocal = trail->Scale().y / trail->LocalScale().y;
    trail->SetLocalScale(WithY(trail->LocalScale(), Length(way) / worldPerLocal * kTrailShare));
    // The trail's up axis points from the end back to the start.
    trail->SetRotation(FromToRotation(kUp, -way));
    if (!animated) {
        return;
    }
    for (const Ref<SpriteRenderer>& sprite : {trailSR1, trailSR2}) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha0));
        // A fade from an earlier shot may still be running. It is stopped before the new one
        // begins, so that two do not drive the same alpha.
        Tweens::Kill(sprite.Get());
        sprite->TweenAlpha(0, trailLifetime);
    }
}

}  // namespace nightjar
