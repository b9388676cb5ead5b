#pragma once

#include "units/targeting/targeting_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class ProjectorTargetingData : public TargetingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<ProjectorTargetingData>& type);

    float CircleRadius = 0;  // metres
};

/// Sees whoever stands in a circle of light on the floor, walls or no walls, and keeps to him until he leaves it.
class ProjectorTargetingFSM : public TargetingModFSM {
public:
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<ProjectorTargetingData>(row); }
    /// A fault: a circle has no vision distance.
    float GetDistance() const override;

    bool WithinProjector(Ref<IUnit> unit) const;
    /// The middle of the circle.
    Ref<Transform> CircleTransform() const { return circleTransform; }

    static void Describe(Type<ProjectorTargetingFSM>& type);

private:
    void OnFrame() override;
    Ref<IUnit> DetectTarget() const;

    Ref<Transform> circleTransform;
    Ref<ProjectorTargetingData> data;
};

}  // namespace nightjar
