/*
 * Gathers the level's enemies and hittables once on waking and answers questions of distance and
 * sight over those lists. The searches for the nearest enemy skip those marked almost killed and
 * store their result for later readers; the radius searches ignore that mark and store nothing.
 * Walls are judged by one ray against `blockedMask`, so changing the mask affects both kinds of
 * search.
 */
#include "units/model/enemy_collection.h"

#include "engine/physics/physics.h"
#include "foundation/scene/hierarchy.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float kSightHeight = 0.25f;
constexpr float kFarthestEnemy = 1000;

}  // namespace

NIGHTJAR_CLASS(EnemyCollection);

void EnemyCollection::Describe(Type<EnemyCollection>& type)
{
    type.Field("blockedMask", &EnemyCollection::blockedMask);
}

void EnemyCollection::OnWake()
{
    // Nothing later adds to or removes from these lists, so the loops below test each reference
    // before using it.
    allEnemies = Scenes::FindAll<EnemyFSM>();
    allTargetable = Helper::Find<IHittable>();
}

Ref<EnemyFSM> EnemyCollection::GetNearest(Vec3 from)
{
    // The result is stored even when nothing is found, so a failed search clears the earlier
    // answer.
    return nearest = FindNearest(from, true);
}

EnemyCollection::NearestEnemy EnemyCollection::GetNearestWithoutOcclusion(Vec3 from)
{
    nearest = FindNearest(from, false);
    return {.enemy = nearest, .walledIn = nearest && IsBlocked(from, nearest->Position())};
}

Ref<EnemyFSM> EnemyCollection::FindNearest(Vec3 from, bool withObstacles) const
{
    Ref<EnemyFSM> best;
    // The comparison below is strict, so an enemy at 1000 or farther is not found, and of two at
    // the same distance the earlier in the list wins.
    float bestDistance = kFarthestEnemy;
    for (const Ref<EnemyFSM>& enemy : allEnemies) {
        if (!enemy || !enemy->IsEnabled() || IsAlmostKilled(enemy)) {
            continue;
        }
        const float distance = Distance(from, enemy->Position());
        // Distance is tested first, so a ray is cast only for an enemy closer than the best so
        // far. A blocked one leaves `bestDistance` alone: with one behind a wall at 3 and one in
        // view at 7, the second is returned.
        if (distance < bestDistance && !(withObstacles && IsBlocked(from, enemy->Position()))) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

bool EnemyCollection::IsBlocked(Vec3 from, Vec3 to) const
{
    // Only the start is raised, not the direction, so the ray runs parallel to the line between
    // the points and ends 0.25 above `to`. Its length keeps walls behind the target from counting.
    return Physics::CastRay(Ray(from + kUp * kSightHeight, to - from), Distance(from, to), blockedMask).has_value();
}

template <class T>
List<Ref<T>> EnemyCollection::GetTargets(const List<Ref<T>>& candidates, Vec3 source, float radius, bool withObstacles,
                                         bool enabledOnly) const
{
    List<Ref<T>> found;
    for (const Ref<T>& candidate : candidates) {
        const Ref<Component> component = candidate.template As<Component>();
        if (!component || (enabledOnly && !(component->IsEnabled() && component->GetObject().IsActive()))) {
            continue;
        }
        const Vec3 position = component->GetTransform().Position();
        if (Distance(source, position) < radius && !(withObstacles && IsBlocked(source, position))) {
            found.push_back(candidate);
        }
    }
    return found;
}

List<Ref<EnemyFSM>> EnemyCollection::GetEnemies(Vec3 source, float radius, bool withObstacles, bool enabledOnly) const
{
    return GetTargets(allEnemies, source, radius, withObstacles, enabledOnly);
}

List<Ref<IHittable>> EnemyCollection::GetTargetables(Vec3 source, float radius, bool withObstacles,
                                                     bool enabledOnly) const
{
    return GetTargets(allTargetable, source, radius, withObstacles, enabledOnly);
}

int EnemyCollection::GetEnemiesLeft() const
{
    // Disabled enemies count as long as they have not died, unlike in FindNearest.
    const auto lives = [](const Ref<EnemyFSM>& enemy) { return enemy && !enemy->GetDamageable()->Died(); };
    return static_cast<int>(std::ranges::count_if(allEnemies, lives));
}

void EnemyCollection::AddToAlmostKilled(Ref<EnemyFSM> enemy)
{
    // An enemy has at most one entry, so marking it twice still takes a single
    // DeleteFromAlmostKilled to clear.
    if (enemy && !IsAlmostKilled(enemy)) {
        almostKilled.push_back(enemy);
    }
}

void EnemyCollection::DeleteFromAlmostKilled(Ref<EnemyFSM> enemy)
{
    almostKilled.Remove(enemy);
}

bool EnemyCollection::IsAlmostKilled(Ref<EnemyFSM> enemy) const
{
    return enemy && almostKilled.Contains(enemy);
}

bool EnemyCollection::IsBodySeen(Ref<EnemyFSM> enemy) const
{
    return enemy && bodySeen.Contains(enemy);
}

}  // namespace nightjar
