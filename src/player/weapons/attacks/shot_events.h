#pragma once

#include "engine/base/event.h"
#include "units/model/ihittable.h"

namespace nightjar {

class PlayerProjectile;

/// What an attack element reports of each strike or shot, and the attacker passes on.
struct ShotEvents {
    /// It has struck the target, or launched a projectile at it.
    Event<Ref<IHittable>> EventAttackedTarget;
    Event<Vec3> EventAttackedAtDirection;
    /// An instant shot: its target, which may be none, its start and its end.
    Event<Ref<IHittable>, Vec3, Vec3> EventAttackedFromToPosition;
    Event<Ref<PlayerProjectile>> EventProjectileInitted;
    /// The projectile is none for an instant hit, and the target is none for a wall.
    Event<Ref<PlayerProjectile>, Ref<IHittable>> EventHittedTarget;
};

}  // namespace nightjar
