#pragma once

#include "units/shooting/bullet_shoot_mod_fsm.h"

namespace nightjar {

class AKShootModData : public BulletShootModData {
public:
    AKShootModData() { projectileSpeed = 1.5f; }

    List<Column> Columns() override;

    static void Describe(Type<AKShootModData>& type);

    int bulletsCount = 4;
    float shootInterval = 0.1f;  // seconds between the bullets of a burst
};

/// Fires in bursts that sweep across the arc. A burst that has begun is finished, whatever happens to the guard.
class AKShootModFSM : public BulletShootModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<AKShootModData>(row); }

    static void Describe(Type<AKShootModFSM>& type);

private:
    void Shoot() override;
    bool PrefireCheck() const override;
    Routine Burst();

    Ref<Transform> aimPoint;
    Ref<AKShootModData> data;
    bool shooting = false;
};

}  // namespace nightjar
