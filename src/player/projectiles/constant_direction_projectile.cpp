/*
 * Keeps a projectile flying straight: Launch stores speed and direction, and FlightUpdate turns
 * and moves it at each step.
 */
#include "player/projectiles/constant_direction_projectile.h"

namespace nightjar {

void ConstantDirectionProjectile::Describe(Type<ConstantDirectionProjectile>& type)
{
    type.Extends<Projectile>();
    type.Field("flightSpeed", &ConstantDirectionProjectile::flightSpeed);
}

void ConstantDirectionProjectile::Launch(Ref<Object> launcher, Vec3 direction, float metresPerSecond)
{
    flightSpeed = metresPerSecond;
    // Normalised so that flightSpeed alone sets the pace: (0, 0, 2) at 12 m/s still covers 6 m in
    // half a second.
    SetConstantFlightDirection(Normalized(direction));
    Launch(launcher);
}

void ConstantDirectionProjectile::FlightUpdate(float deltaTime)
{
    // Read afresh at each step, so a changed direction takes effect at the next one.
    const Vec3 direction = GetFlightDirection();
    GetTransform().SetForward(direction);
    GetTransform().Move(direction * flightSpeed * deltaTime);
}

}  // namespace nightjar
