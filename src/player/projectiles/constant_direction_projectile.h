#pragma once

#include "player/projectiles/projectile.h"

namespace nightjar {

/// A projectile that flies straight, nose first.
class ConstantDirectionProjectile : public Projectile {
public:
    using Projectile::Launch;
    virtual void Launch(Ref<Object> launcher, Vec3 direction, float metresPerSecond);

    float FlightSpeed() const { return flightSpeed; }
    void SetFlightSpeed(float metresPerSecond) { flightSpeed = metresPerSecond; }

    virtual Vec3 GetFlightDirection() const { return constantFlightDirection; }
    /// Sets the direction and nothing else, also in a projectile that is homing.
    void SetConstantFlightDirection(Vec3 direction) { constantFlightDirection = direction; }

    static void Describe(Type<ConstantDirectionProjectile>& type);

protected:
    void FlightUpdate(float deltaTime) override;

private:
    float flightSpeed = 0;
    Vec3 constantFlightDirection;
};

}  // namespace nightjar
