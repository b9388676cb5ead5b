#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class ElevatorStart;
class HostageAI;
class HostagesElevatorPositions;

/// Brings the hostages freed on the floors before up in the start elevator, each in its place, waiting to follow.
class HostageElevatorSpawner : public SingletonMono<HostageElevatorSpawner> {
public:
    /// In queue order. No more than the elevator has places; nothing before its own start.
    List<Ref<HostageAI>> SpawnHostages(int amount);

    static void Describe(Type<HostageElevatorSpawner>& type);

private:
    void OnStart() override { started = true; }
    void CheckAuthoring(Complaints& complaints) const;

    Ref<HostagesElevatorPositions> elevatorPositions;
    Ref<HostageAI> hostageTemplate;
    Ref<ElevatorStart> elevatorStart;
    bool started = false;
};

}  // namespace nightjar
