#pragma once

#include "player/projectiles/constant_direction_projectile.h"

namespace nightjar {

/// A projectile that homes on a transform while it has one, and otherwise flies straight.
class DirectionOrTargetProjectile : public ConstantDirectionProjectile {
public:
    using ConstantDirectionProjectile::Launch;
    void Launch(Ref<Object> launcher, Vec3 direction, float metresPerSecond) override;
    void Launch(Ref<Object> launcher, Ref<Transform> homeOn, Vec3 shift, float metresPerSecond);

    /// `shift` is in world axes.
    virtual void SetTarget(Ref<Transform> homeOn, Vec3 shift);
    /// Unlike the base's, which it hides on purpose, this also ends the homing.
    void SetConstantFlightDirection(Vec3 direction);

    Vec3 GetFlightDirection() const override;
    /// Without a target, the point that is a second's flight ahead.
    Vec3 GetTargetPosition() const;

private:
    Ref<Transform> target;
    Vec3 targetPositionShift;
};

}  // namespace nightjar
