/*
 * Declares the row and the shooter for random fire within an arc, held back while the target is
 * closer than the row's minimum range.
 */
#pragma once

#include "units/shooting/bullet_shoot_mod_fsm.h"

namespace nightjar {

class InfiniteFireShootModData : public BulletShootModData {
public:
    List<Column> Columns() override;
};

/// Fires without a pause, each bullet anywhere in the arc.
class InfiniteFireShootModFSM : public BulletShootModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<InfiniteFireShootModData>(row); }

    static void Describe(Type<InfiniteFireShootModFSM>& type);

private:
    void Shoot() override;
    // A target exactly at minShootRange passes; no target at all fails.
    bool PrefireCheck() const override { return HasTargetBeyond(data->minShootRange); }

    Ref<Transform> aimPoint;
    Ref<InfiniteFireShootModData> data;
};

}  // namespace nightjar
