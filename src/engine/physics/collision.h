#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace nightjar {

/// A touch of two solid colliders during one physics step, as one of them sees it.
struct Collision {
    Ref<Collider> other;
    Ref<RigidBody> otherBody;  // none if it has no body
    Vec3 point;
    /// Out of this collider, towards the other.
    Vec3 normal;
    /// All that the other received from this one; the push on this one is its opposite. Zero on exit.
    Vec3 impulse;
};

}  // namespace nightjar
