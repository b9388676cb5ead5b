/*
 * Brings the cabin up from below at the start of a level, opens its doors and then tells listeners
 * that the hero may move. Arrive sets everything going at once, and the delays alone keep the
 * steps in order, so they must be tuned together.
 */
#include "levels/set_pieces/elevator_start.h"

#include "foundation/timers/singleton_timer.h"
#include "services/audio/audio_manager.h"

namespace nightjar {
NIGHTJAR_CLASS(ElevatorStart);

void ElevatorStart::Describe(Type<ElevatorStart>& type)
{
    type.Field("startDepth", &ElevatorStart::startDepth);
    type.Field("arrivalTime", &ElevatorStart::arrivalTime);
    type.Field("doorsOpenDelay", &ElevatorStart::doorsOpenDelay);
    type.Field("doorsOpenTime", &ElevatorStart::doorsOpenTime);
    type.Field("controlsAllowedDelay", &ElevatorStart::controlsAllowedDelay);
    type.Field("doorsShiftRange", &ElevatorStart::doorsShiftRange);
    type.Field("cabine", &ElevatorStart::cabine).Required();
    type.Field("doorL", &ElevatorStart::doorL);
    type.Field("doorR", &ElevatorStart::doorR);
    type.Rule([](const ElevatorStart& elevator, Complaints& complaints) {
        if (elevator.controlsAllowedDelay < elevator.arrivalTime) {
            complaints.push_back(
                "controlsAllowedDelay is below arrivalTime, so the hero could step out under the floor");
        }
    });
}

void ElevatorStart::OnStart()
{
    StartRoutine(Arrive());
}

Routine ElevatorStart::Arrive()
{
    RaiseTransform(cabine);
    OpenDoor(doorL, -doorsShiftRange);
    OpenDoor(doorR, doorsShiftRange);
    SingletonTimer::AddTimer(soundStartDelay, [] { AudioManager::PlayAtPosition(AudioPlace::Lift_In, Vec3(0)); });
    // The timer is made a frame later, so EventArrived cannot be raised during the start step,
    // even with a delay of 0.
    co_await NextFrame();
    SingletonTimer::AddTimer(controlsAllowedDelay, [this] { EventArrived.Raise(); });
}

void ElevatorStart::RaiseTransform(Ref<Transform> trans) const
{
    // The rise ends at y 0, not at the old height: with a depth of 5, a thing at y 1 drops to -4
    // and comes to rest at 0.
    trans->Move(kDown * startDepth);
    trans->TweenY(0, arrivalTime);
}

void ElevatorStart::OpenDoor(Ref<Transform> door, float shift) const
{
    if (door) {
        // The doors' x is read now, before the delay.
        door->TweenX(door->Position().x + shift, doorsOpenTime).SetDelay(doorsOpenDelay);
    }
}

}  // namespace nightjar
