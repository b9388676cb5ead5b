#pragma once

#include "player/projectiles/player_projectile.h"

namespace nightjar {

/// A lobbed projectile: it homes like any other, but on an arc that begins and ends at the height of its launch.
class PlayerProjectileWithGravity : public PlayerProjectile {
public:
    static void Describe(Type<PlayerProjectileWithGravity>& type);

private:
    using PlayerProjectile::Launch;
    void Launch(Ref<IHittable> tar, Vec3 from, Vec3 direction, float impulse) override;
    void FlightUpdate(float deltaTime) override;

    float maxHeight = 2;
    Vec3 startPos0;
};

}  // namespace nightjar
