#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// What the hero's weapons strike: bodies and barrels. Every hittable is a component, so `hittable.As<Component>()`
/// gives its place.
class IHittable {
public:
    virtual ~IHittable() = default;

    /// `hitDirection` points from the struck thing back at the attacker, and `impulse` the other way.
    virtual void Hit(float damage, Vec3 hitDirection, Vec3 impulse) = 0;
};

}  // namespace nightjar
