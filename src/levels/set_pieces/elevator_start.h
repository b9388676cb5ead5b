#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

/// The elevator that a level begins in: it comes up from below and opens.
class ElevatorStart : public SingletonMono<ElevatorStart> {
public:
    /// The hero may move.
    Event<> EventArrived;

    /// Drops `trans` to the cabin's starting depth, and brings it up to the floor together with the cabin.
    void RaiseTransform(Ref<Transform> trans) const;

    static void Describe(Type<ElevatorStart>& type);

    static constexpr float soundStartDelay = 0.8f;  // seconds before the lift is heard

private:
    void OnStart() override;
    Routine Arrive();
    void OpenDoor(Ref<Transform> door, float shift) const;

    float startDepth = 0;
    float arrivalTime = 0;
    float doorsOpenDelay = 0;
    float doorsOpenTime = 0;
    float controlsAllowedDelay = 0;
    float doorsShiftRange = 0;
    Ref<Transform> cabine;
    Ref<Transform> doorL;  // opens towards -x
    Ref<Transform> doorR;
};

}  // namespace nightjar
