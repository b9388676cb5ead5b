#pragma once

#include "units/model/iunit.h"
#include "units/trails/unit_trail.h"

namespace nightjar {

class Object;

/// Footprints, left and right in turn. They stay until the level ends, but shrink away when their unit dies, the newest
/// first.
class StepsTrail : public UnitTrail {
public:
    /// Whose death clears the footprints. Set it before the trail starts.
    Ref<IUnit> Unit() const { return unit; }
    void SetUnit(Ref<IUnit> walker) { unit = walker; }

    void DeleteAllSteps(Ref<IUnit> deadUnit);

    static void Describe(Type<StepsTrail>& type);

private:
    static constexpr float steepest = 0.1f;         // of the direction's height: steeper ground takes no footprint
    static constexpr float shrinkTime = 0.5f;       // seconds
    static constexpr float lastShrinkDelay = 0.6f;  // seconds after the death, for the oldest footprint

    void OnStart() override;
    void Spawn(Vec3 position, Vec3 direction) override;
    void CheckAuthoring(Complaints& complaints) const;

    List<Ref<Object>> trails;  // the left footprint, then the right
    List<Ref<Object>> steps;   // oldest first
    int spawnedN = 0;
    Ref<IUnit> unit;
};

}  // namespace nightjar
