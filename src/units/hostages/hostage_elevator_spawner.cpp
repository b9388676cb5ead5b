/*
 * Clones the hostage template once for each requested follower and stands the clones in the places
 * of the start elevator. The positions component supplies each pose, and the elevator start then
 * works on the transform that was set. One loop index serves as place, queue index and position in
 * the returned list, so the three agree.
 */
#include "units/hostages/hostage_elevator_spawner.h"

#include "foundation/logging/dlog.h"
#include "levels/set_pieces/elevator_start.h"
#include "units/hostages/hostage_ai.h"
#include "units/hostages/hostages_elevator_positions.h"
#include "units/model/units_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(HostageElevatorSpawner);

void HostageElevatorSpawner::Describe(Type<HostageElevatorSpawner>& type)
{
    type.Field("elevatorPositions", &HostageElevatorSpawner::elevatorPositions).Required();
    type.Field("hostageTemplate", &HostageElevatorSpawner::hostageTemplate).Required();
    type.Field("elevatorStart", &HostageElevatorSpawner::elevatorStart).Required();
    type.Rule(&HostageElevatorSpawner::CheckAuthoring);
}

void HostageElevatorSpawner::CheckAuthoring(Complaints& complaints) const
{
    if (elevatorPositions->PlacesCount() <= 0) {
        complaints.push_back("the start elevator has no places for hostages");
    }
}

List<Ref<HostageAI>> HostageElevatorSpawner::SpawnHostages(int amount)
{
    List<Ref<HostageAI>> spawned;
    // Before OnStart has run, the answer is an empty list with no log line.
    if (!started) {
        return spawned;
    }
    // A save from a longer queue than the cabin holds brings only as many as fit.
    const int places = elevatorPositions->PlacesCount();
    // The cut must come before the loop, because GetGlobalPlacement faults past the last place:
    // with 5 asked and 3 places, indices 0 to 2 are spawned.
    if (amount > places) {
        DLog::Error({DLog::Level::Normal}, "{} hostages saved, but the elevator holds {}", amount, places);
        amount = places;
    }
    for (int index = 0; index < amount; ++index) {
        const HostagesElevatorPositions::Placement place = elevatorPositions->GetGlobalPlacement(index);
        const Ref<HostageAI> hostage = Instantiate(hostageTemplate);
        hostage->GetObject().SetName(fmt::format("{} num {}", hostageTemplate->GetObject().Name(), index));
        hostage->SetIndex(index);
        // Of the place, only x, z and the yaw are used. SetPose writes the whole position, so
        // RaiseTransform has to come after it.
        hostage->GetTransform().SetPose(WithY(place.position, 0), FromEuler(0, place.eulerY, 0));
        elevatorStart->RaiseTransform(hostage->GetTransform());
        UnitsManager::Instance()->AddUnit(hostage);
        spawned.push_back(hostage);
    }
    return spawned;
}

}  // namespace nightjar
