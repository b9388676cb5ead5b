#pragma once

#include "levels/set_pieces/level_end_node.h"

namespace nightjar {

class Mesh;
class MeshRenderer;

/// The exit elevator: it shows the number of the next floor, opens for those who leave, closes and carries them up.
class ElevatorEnd : public LevelEndNode {
public:
    void RiseManually() override;
    void TakeUnitInside(Ref<IEnterEndNode> unit, Vec3 destinationLocalPos, float destinationEulerY,
                        bool additionalPoint, float speedUp, float delay) override;

    static void Describe(Type<ElevatorEnd>& type);

private:
    void OnStart() override;
    void SetupAfterEnterEvent() override;

    void ShowFloorNumber(int floor);
    void SlideDoor(Transform& door, float toX) const;
    void OpenDoors();
    void CloseDoors();
    void Rise();
    void CheckAuthoring(Complaints& complaints) const;

    float doorsOpenTime = 0;
    float doorsShiftRange = 0;
    float doorsOpenDelay = 0;
    float elevatorStartDelay = 0;
    float elevatorMoveHeight = 0;
    float elevatorMoveTime = 0;
    Ref<Transform> doorL;  // opens towards +x
    Ref<Transform> doorR;
    Ref<Transform> cabine;
    Ref<MeshRenderer> oneDigitFilter;
    Ref<MeshRenderer> twoDigitFilterA;
    Ref<MeshRenderer> twoDigitFilterB;
    List<Ref<Mesh>> numbers;  // 0 to 9

    Vec3 doorLeftDefaultPos;
    Vec3 doorRightDefaultPos;
};

}  // namespace nightjar
