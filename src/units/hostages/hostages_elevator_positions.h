#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

/// Where hostages stand in an elevator or under a helicopter: place i for queue index i.
class HostagesElevatorPositions : public SingletonMono<HostagesElevatorPositions> {
public:
    struct Placement {
        Vec3 position;
        float eulerY = 0;  // degrees, in the world
    };

    /// It belongs to the level's exit rather than to the start.
    bool IsElevatorEnd() const;
    bool AdditionalPoint() const { return additionalPoint; }
    int PlacesCount() const { return hostagesPoints.Count(); }

    /// The place as an offset from the elevator along the world's axes, not in its turned frame: the exit walks a unit
    /// to its own position plus this offset. A fault past the last place.
    Placement GetDestinationPlacement(int hostageIndex) const;
    Placement GetGlobalPlacement(int hostageIndex) const;

    static void Describe(Type<HostagesElevatorPositions>& type);

private:
    Ref<Transform> elevator;
    List<Ref<Transform>> hostagesPoints;
    bool additionalPoint = false;  // the walk in passes the exit's second approach point
};

}  // namespace nightjar
