/*
 * Searches in two steps, first for the nearest enemy in view within maxDistance, then for the
 * nearest with walls left out of account. The second step stores walledIn, which the three
 * coefficient getters read until the next search.
 */
#include "player/weapons/targeting/through_walls_targeting.h"

#include "engine/scene/object.h"
#include "foundation/logging/dlog.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(ThroughWallsTargeting);

void ThroughWallsTargeting::Describe(Type<ThroughWallsTargeting>& type)
{
    type.Field("targetingTimeMultK", &ThroughWallsTargeting::targetingTimeMultK);
    type.Field("hitTimeMultK", &ThroughWallsTargeting::hitTimeMultK);
    type.Field("attackDistanceReduceK", &ThroughWallsTargeting::attackDistanceReduceK);
}

Ref<EnemyFSM> ThroughWallsTargeting::FindEnemy(Vec3 fromPosition, float maxDistance)
{
    EnemyCollection& enemies = *EnemyCollection::Instance();

    // Cleared before the early return, or an enemy in view would inherit the penalties of the last
    // walled one.
    walledIn = false;
    const Ref<EnemyFSM> inView = enemies.GetNearest(fromPosition);
    if (inView && Distance(inView->GetTransform().Position(), fromPosition) <= maxDistance) {
        return inView;
    }

    const EnemyCollection::NearestEnemy nearest = enemies.GetNearestWithoutOcclusion(fromPosition);
    walledIn = nearest.walledIn;
    if (walledIn) {
        DLog::Log("This enemy truly walled in!!!");
    }
    return nearest.enemy;
}

}  // namespace nightjar
