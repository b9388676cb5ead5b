#pragma once

#include "units/shooting/timed_cone_shooting_mod_fsm.h"

namespace nightjar {

class BulletProjectile;
class ParticleSystem;

class ProjectileShootModData : public TimedConeShootingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<ProjectileShootModData>& type);

    float damage = 0;
    float projectileSpeed = 0;        // metres a second
    float predictionCoefficient = 0;  // 0 aims at where the target is, 1 at where it will be
};

/// Fires single bullets, ahead of a target that runs.
class ProjectileShootModFSM : public TimedConeShootingModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<ProjectileShootModData>(row); }

    static void Describe(Type<ProjectileShootModFSM>& type);

private:
    void Shoot() override;

    Ref<BulletProjectile> projectile;
    Ref<Transform> shootStart;
    Ref<ParticleSystem> shootEffect;
    Ref<ProjectileShootModData> data;
};

}  // namespace nightjar
