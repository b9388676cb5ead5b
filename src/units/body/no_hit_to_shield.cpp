/*
 * Refuses hits from within a level sector centred on the bearer's forward direction.
 */
#include "units/body/no_hit_to_shield.h"

#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(NoHitToShield);

void NoHitToShield::Describe(Type<NoHitToShield>& type)
{
    type.Field("immunityAngleSpan", &NoHitToShield::immunityAngleSpan);
}

bool NoHitToShield::CanBeHit(Vec3 hitDirection) const
{
    // With a span of 120, a hit from 60 degrees off is still refused and one from 61 lands.
    return Angle(WithY(hitDirection, 0), WithY(GetTransform().Forward(), 0)) > immunityAngleSpan / 2;
}

}  // namespace nightjar
