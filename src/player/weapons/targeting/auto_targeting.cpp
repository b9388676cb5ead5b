/*
 * Chooses enemies and objects for a shot by scanning the EnemyCollection afresh on each call, with
 * no state of its own. FindTarget takes the candidate closest in angle that no wall hides.
 * FindBounces calls NextBounce repeatedly, each time from the last target found, and hands it the
 * chain so that nothing is hit twice. Both judge bodies by IsWorthAShot.
 */
#include "player/weapons/targeting/auto_targeting.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "player/breakables/explosive_barrel.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar::AutoTargeting {

namespace {

using HittableTargeter::GetTransformPosition;

constexpr float kSightHeight = 0.25f;  // above the start of the shot

/// Whether it is alive, has a wanted role, and is not about to be killed by another shot.
bool IsWorthAShot(const Damageable& body, UnitRole targetRoleMask)
{
    const Ref<EnemyFSM> owner = body.GetEnemyFSM();
    // A body without an EnemyFSM skips this test and is judged by its role alone.
    if (owner && (!owner->IsEnabled() || EnemyCollection::Instance()->IsAlmostKilled(owner))) {
        return false;
    }
    return (body.GetRole() & targetRoleMask) != UnitRole::None;
}

bool DrawsStrayShots(Ref<IHittable> hittable, UnitRole targetRoleMask)
{
    // A stray shot never turns towards a boss.
    if (const Ref<Damageable> body = hittable.As<Damageable>()) {
        return !body->GetEnemyFSM().As<BossBaseFSM>() && IsWorthAShot(*body, targetRoleMask);
    }
    if (const Ref<ExplosiveBarrel> barrel = hittable.As<ExplosiveBarrel>()) {
        return !barrel->Broken();
    }
    return static_cast<bool>(hittable);
}

// Bosses are allowed here, unlike in DrawsStrayShots, and the role mask is applied to bodies only.
// Returns none when every candidate is ruled out.
Ref<IHittable> NextBounce(Vec3 from, const List<Ref<IHittable>>& chain, UnitRole targetRoleMask, float bounceDistance)
{
    Ref<IHittable> nearest;
    float nearestDistance = kInfinity;
    for (const Ref<IHittable>& candidate :
         EnemyCollection::Instance()->GetTargetables(from, bounceDistance, true, true)) {
        const Ref<Damageable> body = candidate.As<Damageable>();
        if (chain.Contains(candidate) || (body && !IsWorthAShot(*body, targetRoleMask))) {
            continue;
        }
        if (const float distance = Distance(from, GetTransformPosition(candidate)); distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

Ref<IHittable> FindTarget(Vec3 myPosition, Vec3 dir, LayerMask wallsMask, Ref<IHittable> avoidTarget,
                          UnitRole targetRoleMask, float maxAngle, float maxDistance)
{
    Ref<IHittable> best;
    // Serves as both the limit and the best so far: with a maxAngle of 30, a candidate at 20 wins
    // and one at 25 after it is dropped.
    float bestAngle = maxAngle;
    for (const Ref<IHittable>& candidate : EnemyCollection::AllTargetables()) {
        if (candidate == avoidTarget || !DrawsStrayShots(candidate, targetRoleMask)) {
            continue;
        }
        const Vec3 to = GetTransformPosition(candidate) - myPosition;
        const float angle = Angle(dir, to);
        const float distance = Length(to);
        // The ray comes last, so that it is cast only for a candidate that would otherwise win.
        if (angle < bestAngle && distance < maxDistance &&
            !Physics::CastRay({myPosition + kUp * kSightHeight, to}, distance, wallsMask)) {
            best = candidate;
            bestAngle = angle;
        }
    }
    return best;
}

List<Ref<IHittable>> FindBounces(Ref<IHittable> target, UnitRole targetRoleMask, int bouncesAmount,
                                 float bounceDistance)
{
    List<Ref<IHittable>> chain;
    Ref<IHittable> last = target;
    while (chain.Count() < bouncesAmount) {
        // The first search starts at the target's own position, where the target itself is at
        // distance 0. It therefore counts as one link: a bouncesAmount of 3 gives it and up to two
        // more.
        last = NextBounce(GetTransformPosition(last), chain, targetRoleMask, bounceDistance);
        if (!last) {
            break;
        }
        chain.push_back(last);
    }
    return chain;
}

}  // namespace nightjar::AutoTargeting
