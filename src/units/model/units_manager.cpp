/*
 * Keeps the register of units and picks from it those whose role fits a mask and who stand near
 * enough. AddUnit ties a unit's death event to its removal, and RemoveUnit unties it.
 */
#include "units/model/units_manager.h"

#include "foundation/scene/hierarchy.h"

namespace nightjar {

NIGHTJAR_CLASS(UnitsManager);

void UnitsManager::OnWake()
{
    for (const Ref<IUnit>& unit : Helper::Find<IUnit>()) {
        AddUnit(unit);
    }
}

void UnitsManager::AddUnit(Ref<IUnit> unit)
{
    if (!Contains(unit)) {
        unit->EventDeath.Add(this, &UnitsManager::OnUnitDie);
        units.push_back(unit);
    }
}

void UnitsManager::RemoveUnit(Ref<IUnit> unit)
{
    if (Contains(unit)) {
        unit->EventDeath.Remove(this, &UnitsManager::OnUnitDie);
        units.Remove(unit);
    }
}

List<Ref<IUnit>> UnitsManager::GetUnitsByRoleAndSqrDistance(UnitRole roleMask, Vec3 position, float sqrDist) const
{
    List<Ref<IUnit>> found;
    for (const Ref<IUnit>& unit : units) {
        if (!unit || !HasRoleInMask(unit->Role(), roleMask)) {
            continue;
        }
        const float reducement = unit->VisionReducement();
        // The factor is squared because the distances are: with a sqrDist of 100 and a reducement
        // of 0.5, the limit is 25, so five metres.
        if (LengthSquared(unit->Position() - position) <= reducement * reducement * sqrDist) {
            found.push_back(unit);
        }
    }
    return found;
}

}  // namespace nightjar
