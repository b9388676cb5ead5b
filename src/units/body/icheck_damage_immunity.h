#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// A component beside a `Damageable` that may refuse hits: a shield, or a phase in which its owner cannot be hurt.
class ICheckDamageImmunity {
public:
    virtual ~ICheckDamageImmunity() = default;

    /// `hitDirection` points from the body back at the attacker.
    virtual bool CanBeHit(Vec3 hitDirection) const = 0;
};

}  // namespace nightjar
