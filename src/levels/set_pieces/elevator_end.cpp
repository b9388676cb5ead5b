/*
 * Runs the exit lift from shut doors to departure. OnStart notes where the doors stand and shows
 * the floor number; once the hero enters, SetupAfterEnterEvent opens the doors and hangs the later
 * steps on the units' events. The last unit's entry shuts the doors and its last turn starts the
 * rise. With ManualRise set, the zoom, the closing and the rise wait for RiseManually instead.
 */
#include "levels/set_pieces/elevator_end.h"

#include "engine/render/mesh_renderer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/progression/level_manager.h"
#include "services/audio/audio_manager.h"

namespace nightjar {
namespace {

constexpr int kDigits = 10;
constexpr int kTopFloor = 99;  // the most that two digits show

}  // namespace

NIGHTJAR_CLASS(ElevatorEnd);

void ElevatorEnd::Describe(Type<ElevatorEnd>& type)
{
    type.Extends<LevelEndNode>();
    type.Field("doorsOpenTime", &ElevatorEnd::doorsOpenTime);
    type.Field("doorsShiftRange", &ElevatorEnd::doorsShiftRange);
    type.Field("doorsOpenDelay", &ElevatorEnd::doorsOpenDelay);
    type.Field("elevatorStartDelay", &ElevatorEnd::elevatorStartDelay);
    type.Field("elevatorMoveHeight", &ElevatorEnd::elevatorMoveHeight);
    type.Field("elevatorMoveTime", &ElevatorEnd::elevatorMoveTime);
    type.Field("doorL", &ElevatorEnd::doorL).Required();
    type.Field("doorR", &ElevatorEnd::doorR);
    type.Field("cabine", &ElevatorEnd::cabine).Required();
    type.Field("oneDigitFilter", &ElevatorEnd::oneDigitFilter);
    type.Field("twoDigitFilterA", &ElevatorEnd::twoDigitFilterA);
    type.Field("twoDigitFilterB", &ElevatorEnd::twoDigitFilterB);
    type.Field("numbers", &ElevatorEnd::numbers);
    type.Rule(&ElevatorEnd::CheckAuthoring);
}

void ElevatorEnd::CheckAuthoring(Complaints& complaints) const
{
    // A turned elevator would also lead units astray, as the base class adds their places to its
    // position without turning them.
    if (!Approximately(GetTransform().Forward(), kForward) || !Approximately(GetTransform().Scale(), Vec3(1))) {
        complaints.push_back("an elevator must be neither turned nor scaled: its doors slide along the world's x");
    }
    // This one display decides whether the elevator has a floor number at all; without it the rest
    // may stay empty.
    if (!oneDigitFilter) {
        return;
    }
    if (numbers.Count() != kDigits) {
        complaints.push_back("numbers must hold the ten digits");
    }
    // ShowFloorNumber only switches displays on, so one left active would show beside the right
    // ones.
    for (const Ref<MeshRenderer>& display : {oneDigitFilter, twoDigitFilterA, twoDigitFilterB}) {
        if (!display || display->GetObject().IsActiveSelf()) {
            complaints.push_back("the floor number needs all three displays, each inactive");
            return;
        }
    }
}

void ElevatorEnd::OnStart()
{
    // The base step subscribes to the hits and kills that hold the exit back during a fight.
    LevelEndNode::OnStart();
    // Taken while the doors are still shut, because CloseDoors slides them back to exactly these
    // places.
    doorLeftDefaultPos = doorL->Position();
    if (doorR) {
        doorRightDefaultPos = doorR->Position();
    }
    if (oneDigitFilter) {
        // Floors count from 1, and it leads to the next.
        ShowFloorNumber(std::min(LevelManager::Instance()->CurrentLevelNumber() + 2, kTopFloor));
    }
}

void ElevatorEnd::ShowFloorNumber(int floor)
{
    const auto show = [this](MeshRenderer& display, int digit) {
        display.SetMesh(numbers[digit]);
        display.GetObject().SetActive(true);
    };
    // Floor 7 uses the single display; floor 42 puts 42 / 10 = 4 on A and 42 % 10 = 2 on B.
    if (floor < kDigits) {
        show(*oneDigitFilter, floor);
    } else {
        show(*twoDigitFilterA, floor / kDigits);
        show(*twoDigitFilterB, floor % kDigits);
    }
}

void ElevatorEnd::TakeUnitInside(Ref<IEnterEndNode> unit, Vec3 destinationLocalPos, float destinationEulerY,
                                 bool additionalPoint, float speedUp, float delay)
{
    // As a child of the cabin the unit is carried up when Rise moves it.
    unit.As<Component>()->GetTransform().SetParent(cabine);
    LevelEndNode::TakeUnitInside(unit, destinationLocalPos, destinationEulerY, additionalPoint, speedUp, delay);
}

void ElevatorEnd::SetupAfterEnterEvent()
{
    OpenDoors();
    FirstUser().eventRotatedOutside.Add(this, [this] {
        CameraController2::Instance()->StrictToAxisX();
        if (!ManualRise) {
            MoveCameraOut(kDepartureZoom);
        }
    });
    if (!ManualRise) {
        LastUser().eventEntered.Add(this, &ElevatorEnd::CloseDoors);
        LastUser().eventRotatedInside.Add(this, &ElevatorEnd::Rise);
    }
}

void ElevatorEnd::RiseManually()
{
    // All three start together, so only elevatorStartDelay holds the cabin back. To leave with
    // shut doors it must be at least doorsOpenDelay + doorsOpenTime.
    MoveCameraOut(kDepartureZoom);
    CloseDoors();
    Rise();
}

void ElevatorEnd::SlideDoor(Transform& door, float toX) const
{
    door.TweenX(toX, doorsOpenTime).SetDelay(doorsOpenDelay);
}

void ElevatorEnd::OpenDoors()
{
    // Measured from where the door stands now, so a second call would push it further. TryEnter
    // gets here only once.
    SlideDoor(*doorL, doorL->Position().x + doorsShiftRange);
    if (doorR) {
        SlideDoor(*doorR, doorR->Position().x - doorsShiftRange);
    }
}

void ElevatorEnd::CloseDoors()
{
    SlideDoor(*doorL, doorLeftDefaultPos.x);
    if (doorR) {
        SlideDoor(*doorR, doorRightDefaultPos.x);
    }
    AudioManager::PlayAtPosition(AudioPlace::Lift_Out, GetTransform().Position());
}

void ElevatorEnd::Rise()
{
    // The height is the y at which the cabin ends, not a distance to climb. The event marks the
    // start of the ride, not its end.
    cabine->TweenY(elevatorMoveHeight, elevatorMoveTime)
        .SetEase(Ease::InQuad)
        .SetDelay(elevatorStartDelay)
        .OnStart([this] { eventRise.Raise(); });
}

}  // namespace nightjar
