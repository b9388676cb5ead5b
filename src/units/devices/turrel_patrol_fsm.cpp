/*
 * Advances its own clock on each update and writes a sine of it as the head's local yaw, leaving
 * the other two angles alone. `Setup` must come first, as it supplies the head and the yaw to
 * swing about.
 */
#include "units/devices/turrel_patrol_fsm.h"

#include "engine/scene/time.h"
#include "foundation/math/geometry.h"

namespace nightjar {

NIGHTJAR_CLASS(TurrelPatrolFSM);

void TurrelPatrolFSM::Describe(Type<TurrelPatrolFSM>& type)
{
    type.Field("rotationTime", &TurrelPatrolFSM::rotationTime);
    type.Field("maxAngleRotation", &TurrelPatrolFSM::maxAngleRotation);
    type.Rule([](const TurrelPatrolFSM& sweep, Complaints& complaints) {
        if (sweep.rotationTime <= 0) {
            complaints.push_back("rotationTime must be above 0");
        }
    });
}

void TurrelPatrolFSM::Setup(Ref<Transform> head)
{
    turrelObject = head;
    ang0 = head->LocalEuler().y;
    // The rule above demands a `rotationTime` over 0, which this division needs; the default of 2
    // gives 0.5.
    period = 1 / rotationTime;
}

void TurrelPatrolFSM::UpdateState()
{
    rotationTimer += Time::Delta();
    const float yaw = Helper::WaveSin(rotationTimer, ang0, maxAngleRotation / 2, period);
    turrelObject->SetLocalEuler(WithY(turrelObject->LocalEuler(), yaw));
}

}  // namespace nightjar
