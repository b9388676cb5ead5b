#pragma once

#include "units/shooting/timed_cone_shooting_mod_fsm.h"

namespace nightjar {

class BulletProjectile;
class ParticleSystem;

/// What the rows of the guns that scatter bullets have in common. Each gun has columns of its own for them.
class BulletShootModData : public TimedConeShootingModData {
public:
    static void Describe(Type<BulletShootModData>& type);

    float damage = 1.5f;
    float projectileSpeed = 3;  // metres a second
    float shootingArc = 45;     // degrees to either side
    float minShootRange = 3;    // he holds his fire at anything nearer
};

/// The base of the guns that scatter bullets over an arc ahead of the guard.
class BulletShootModFSM : public TimedConeShootingModFSM {
public:
    /// Spreads `count` bullets evenly from the left end of the arc to the right. A single one flies straight.
    static float FanAngle(float arc, int index, int count);

    static void Describe(Type<BulletShootModFSM>& type);

protected:
    /// `angle` is in degrees to the right of where he faces.
    void LaunchBullet(Vec3 from, float angle, const BulletShootModData& row);

    Ref<ParticleSystem> shootVfx;

private:
    Ref<BulletProjectile> bulletTemplate;
};

}  // namespace nightjar
