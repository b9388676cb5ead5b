#pragma once

#include "engine/scene/component.h"
#include "units/enemies/ifsm_state.h"

namespace nightjar {

/// A turret's sweep: swings its head from side to side about the heading it started with. The swing resumes where it
/// stopped, since its clock runs only while it is the turret's state.
class TurrelPatrolFSM : public Component, public IFSMState {
public:
    void Setup(Ref<Transform> head);
    void UpdateState() override;

    static void Describe(Type<TurrelPatrolFSM>& type);

private:
    float rotationTime = 2;       // seconds from one side to the other
    float maxAngleRotation = 90;  // degrees, the whole swing

    Ref<Transform> turrelObject;
    float rotationTimer = 0;  // seconds
    float ang0 = 0;           // degrees of local yaw
    float period = 0;         // swings a second
};

}  // namespace nightjar
