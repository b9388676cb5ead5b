/*
 * Steers by one nullable target: while it is set, the flight direction is worked out afresh from
 * both positions at each call, and otherwise the stored constant direction holds. Launching by
 * direction and setting a constant direction both clear the target, so the homing launch has to
 * set its own last.
 */
#include "player/projectiles/direction_or_target_projectile.h"

namespace nightjar {

void DirectionOrTargetProjectile::Launch(Ref<Object> launcher, Vec3 direction, float metresPerSecond)
{
    target = nullptr;
    ConstantDirectionProjectile::Launch(launcher, direction, metresPerSecond);
}

void DirectionOrTargetProjectile::Launch(Ref<Object> launcher, Ref<Transform> homeOn, Vec3 shift, float metresPerSecond)
{
    Launch(launcher, kForward, metresPerSecond);
    // Not the override: a subclass that launches at a target of its own must not be told to forget it.
    DirectionOrTargetProjectile::SetTarget(homeOn, shift);
}

void DirectionOrTargetProjectile::SetTarget(Ref<Transform> homeOn, Vec3 shift)
{
    target = homeOn;
    targetPositionShift = shift;
}

void DirectionOrTargetProjectile::SetConstantFlightDirection(Vec3 direction)
{
    target = nullptr;
    ConstantDirectionProjectile::SetConstantFlightDirection(direction);
}

Vec3 DirectionOrTargetProjectile::GetFlightDirection() const
{
    if (!target) {
        return ConstantDirectionProjectile::GetFlightDirection();
    }
    return Normalized(GetTargetPosition() - GetTransform().Position());
}

Vec3 DirectionOrTargetProjectile::GetTargetPosition() const
{
    // This getter and GetFlightDirection call each other only on opposite outcomes of this test,
    // so they do not recurse.
    if (!target) {
        return GetTransform().Position() + GetFlightDirection() * FlightSpeed();
    }
    return target->Position() + targetPositionShift;
}

}  // namespace nightjar
