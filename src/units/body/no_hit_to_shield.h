#pragma once

#include "engine/scene/component.h"
#include "units/body/icheck_damage_immunity.h"

namespace nightjar {

/// A shield's protection: its bearer refuses every hit that comes from in front of him.
class NoHitToShield : public Component, public ICheckDamageImmunity {
public:
    bool CanBeHit(Vec3 hitDirection) const override;

    static void Describe(Type<NoHitToShield>& type);

private:
    float immunityAngleSpan = 120;  // degrees, from one edge of the covered sector to the other
};

}  // namespace nightjar
