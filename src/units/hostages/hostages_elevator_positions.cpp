/*
 * Turns authored transforms into standing places, given in world space or as offsets from the
 * elevator. Both forms go through the same lookup by queue index.
 */
#include "units/hostages/hostages_elevator_positions.h"

#include "levels/set_pieces/level_end_node.h"

namespace nightjar {

NIGHTJAR_CLASS(HostagesElevatorPositions);

void HostagesElevatorPositions::Describe(Type<HostagesElevatorPositions>& type)
{
    type.Field("elevator", &HostagesElevatorPositions::elevator).Required();
    type.Field("hostagesPoints", &HostagesElevatorPositions::hostagesPoints);
    type.Field("additionalPoint", &HostagesElevatorPositions::additionalPoint);
}

bool HostagesElevatorPositions::IsElevatorEnd() const
{
    // A level with no exit node answers false.
    const Ref<LevelEndNode> exit = LevelEndNode::Instance();
    return exit && &exit->GetObject() == &elevator->GetObject();
}

HostagesElevatorPositions::Placement HostagesElevatorPositions::GetDestinationPlacement(int hostageIndex) const
{
    const Placement global = GetGlobalPlacement(hostageIndex);
    // Plain subtraction: an elevator at (10, 0, 5) and a point at (11, 0, 7) give (1, 0, 2),
    // whichever way the elevator faces.
    return {global.position - elevator->Position(), global.eulerY};
}

HostagesElevatorPositions::Placement HostagesElevatorPositions::GetGlobalPlacement(int hostageIndex) const
{
    const Transform& point = *hostagesPoints.at(static_cast<std::size_t>(hostageIndex));
    return {point.Position(), point.Euler().y};
}

}  // namespace nightjar
