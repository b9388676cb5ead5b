#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "units/model/iunit.h"

namespace nightjar {

/// The level's living units, among which enemies look for targets.
class UnitsManager : public SingletonMono<UnitsManager> {
public:
    /// Both are harmless a second time.
    void AddUnit(Ref<IUnit> unit);
    void RemoveUnit(Ref<IUnit> unit);
    bool Contains(Ref<IUnit> unit) const { return unit && units.Contains(unit); }

    static bool HasRoleInMask(UnitRole role, UnitRole mask) { return (role & mask) != UnitRole::None; }

    /// In the order they were registered. Each unit's `VisionReducement` shortens the distance for it.
    List<Ref<IUnit>> GetUnitsByRoleAndSqrDistance(UnitRole roleMask, Vec3 position, float sqrDist) const;

private:
    void OnWake() override;
    void OnUnitDie(Ref<IUnit> unit) { RemoveUnit(unit); }

    List<Ref<IUnit>> units;
};

}  // namespace nightjar
