#pragma once

#include "units/targeting/targeting_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class ConeTargetingData : public TargetingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<ConeTargetingData>& type);

    float VisionDistance = 8;  // metres
    float VisionAng = 45;      // degrees, from edge to edge
};

/// Sees in a level cone ahead, but not through walls nor high above. It prefers the hero to anyone else.
class ConeTargetingFSM : public TargetingModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<ConeTargetingData>(row); }
    bool HasTarget() const override { return currentTarget && Trackable(currentTarget); }
    float GetDistance() const override { return data->VisionDistance; }

    float VisionAngle() const { return data->VisionAng; }
    /// It has its row.
    bool Initialized() const { return initialized; }

    bool Trackable(Ref<IUnit> unit) const;
    bool InShootRange(Vec3 position) const;
    Ref<IUnit> GetNewTarget() const;

private:
    static constexpr int maxTicksForTargetSearch = 2;  // frames left out between two searches
    static constexpr float maxUpShootAng = 40;         // degrees above the horizontal

    void OnFrame() override;
    void TickTargetFind();
    void SetHigherRolePriority(UnitRole role);
    List<Ref<IUnit>> UnitsInSight() const;

    Ref<ConeTargetingData> data;
    int ticksSinceLastRecalculation = maxTicksForTargetSearch;
    bool initialized = false;
};

}  // namespace nightjar
