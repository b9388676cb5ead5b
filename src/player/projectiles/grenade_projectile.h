#pragma once

#include "player/projectiles/ballistic_path.h"
#include "player/projectiles/projectile.h"

#include <optional>

namespace nightjar {

/// Where a throw starts and where it is to land.
struct ProjectileInfo {
    Vec3 targetPosition;
    Vec3 launchPoint;
    Ref<Object> owner;
};

/// The base of what enemies throw: it tumbles along an arc and reports its landing. The rest is its subclass's affair.
class GrenadeProjectile : public Projectile {
public:
    Event<> EventLanded;

    using Projectile::Launch;
    void Launch(Ref<Object> launcher, const ProjectileInfo& info, float metresPerSecond, UnitRole roleMask);

    bool Landed() const { return landed; }

    static void Describe(Type<GrenadeProjectile>& type);

protected:
    void FlightUpdate(float deltaTime) override;

private:
    float pathHeightMod = 2;
    Vec3 flyRotation;  // degrees a second
    float flightSpeed = 0;
    std::optional<BallisticPath> path;
    bool landed = false;
};

}  // namespace nightjar
