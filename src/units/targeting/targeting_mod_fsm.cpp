/*
 * Finds candidates nearest first, tests whether a unit may still be a target, and gives up the
 * target when gameplay finishes. Before gameplay has started the search finds nobody, so
 * subclasses acquire no target through it.
 */
#include "units/targeting/targeting_mod_fsm.h"

#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_start_functions.h"
#include "units/model/units_manager.h"

namespace nightjar {

void TargetingModFSM::Describe(Type<TargetingModFSM>& type)
{
    type.Field("targetsRole", &TargetingModFSM::targetsRole).Required();
    type.Field("wallsMask", &TargetingModFSM::wallsMask);
}

void TargetingModFSM::OnStart()
{
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &TargetingModFSM::Disable);
}

void TargetingModFSM::Disable()
{
    SetEnabled(false);
    // Without this the last target would stay set after the component is switched off.
    currentTarget = nullptr;
}

List<Ref<IUnit>> TargetingModFSM::DetectNearestTargets(Vec3 position, float visionDistance) const
{
    if (!LevelStartFunctions::Instance()->GameplayStarted()) {
        return {};
    }
    // The manager takes a squared distance, so 8 metres goes in as 64.
    List<Ref<IUnit>> units = UnitsManager::Instance()->GetUnitsByRoleAndSqrDistance(targetsRoleMask, position,
                                                                                    visionDistance * visionDistance);
    // Units at equal distance keep the order in which the manager gave them.
    std::ranges::stable_sort(units, {},
                             [&](const Ref<IUnit>& unit) { return LengthSquared(unit->Position() - position); });
    return units;
}

bool TargetingModFSM::IsTargetable(Ref<IUnit> unit)
{
    return UnitsManager::Instance()->Contains(unit) && unit->Role() != UnitRole::None;
}

Ref<IUnit> TargetingModFSM::FirstOfRole(const List<Ref<IUnit>>& units, UnitRole role)
{
    // On a nearest-first list this finds the nearest of that role.
    const auto found = std::ranges::find(units, role, [](const Ref<IUnit>& unit) { return unit->Role(); });
    return found == units.end() ? Ref<IUnit>() : *found;
}

}  // namespace nightjar
