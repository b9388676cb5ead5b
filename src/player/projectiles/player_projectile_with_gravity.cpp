/*
 * Flies a projectile on a sine arc: the base class does the moving, and each flight frame then
 * overwrites only the height, from the ground distance left to the target.
 */
#include "player/projectiles/player_projectile_with_gravity.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerProjectileWithGravity);

void PlayerProjectileWithGravity::Describe(Type<PlayerProjectileWithGravity>& type)
{
    type.Extends<PlayerProjectile>();
    type.Field("maxHeight", &PlayerProjectileWithGravity::maxHeight);
}

void PlayerProjectileWithGravity::Launch(Ref<IHittable> tar, Vec3 from, Vec3 direction, float impulse)
{
    startPos0 = from;
    PlayerProjectile::Launch(tar, from, direction, impulse);
}

void PlayerProjectileWithGravity::FlightUpdate(float deltaTime)
{
    PlayerProjectile::FlightUpdate(deltaTime);

    const Vec3 position = GetTransform().Position();
    const Vec3 destination = GetTargetPosition();
    const float total = Length(WithY(destination - startPos0, 0));
    const float left = Length(WithY(destination - position, 0));
    // A quarter of the way along, left / total is 0.75 and lift is sin(45°), about 0.71, which is
    // 1.41 up with a maxHeight of 2. The clamp holds the lift at 0 if it gets farther from the
    // target than its start was.
    const float lift = total < kTinyLength ? 0 : Clamp01(std::sin((1 - left / total) * kPi));
    GetTransform().SetPosition(WithY(position, startPos0.y + maxHeight * lift));
}

}  // namespace nightjar
