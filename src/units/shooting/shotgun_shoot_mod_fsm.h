/*
 * Declares a shooter that sends out several bullets per shot, and the row that adds their number
 * to the inherited bullet settings.
 */
#pragma once

#include "units/shooting/bullet_shoot_mod_fsm.h"

namespace nightjar {

class ShotgunShootModData : public BulletShootModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<ShotgunShootModData>& type);

    int bulletsCount = 4;
};

/// Fires a whole fan of bullets at once.
class ShotgunShootModFSM : public BulletShootModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<ShotgunShootModData>(row); }

private:
    void Shoot() override;
    // A target nearer than minShootRange, or none, holds the fire.
    bool PrefireCheck() const override { return HasTargetBeyond(data->minShootRange); }

    Ref<ShotgunShootModData> data;
};

}  // namespace nightjar
