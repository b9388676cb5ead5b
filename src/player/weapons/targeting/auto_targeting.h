#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"
#include "units/model/ihittable.h"
#include "units/model/unit_role.h"

/// Finds targets for shots that have none: a stray pellet, a ricochet, a shard.
namespace nightjar::AutoTargeting {

/// The target in view that lies nearest to `dir` in angle, or none. The angle is measured in space, to
/// the target's feet.
Ref<IHittable> FindTarget(Vec3 myPosition, Vec3 dir, LayerMask wallsMask, Ref<IHittable> avoidTarget,
                          UnitRole targetRoleMask, float maxAngle, float maxDistance);

/// A chain of targets, each the nearest to the one before. It begins with `target` itself unless that is dead or as
/// good as dead.
List<Ref<IHittable>> FindBounces(Ref<IHittable> target, UnitRole targetRoleMask, int bouncesAmount,
                                 float bounceDistance);

}  // namespace nightjar::AutoTargeting
