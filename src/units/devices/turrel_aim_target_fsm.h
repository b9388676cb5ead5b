#pragma once

#include "engine/scene/component.h"
#include "units/enemies/ifsm_state.h"

namespace nightjar {

class TargetingModFSM;

/// A turret's aim: keeps its head turned to the target, whose barrels lie along the head's x axis.
class TurrelAimTargetFSM : public Component, public IFSMState {
public:
    void Setup(Ref<Transform> objectToAim) { aimingObjectTransform = objectToAim; }
    void UpdateState() override;

    static void Describe(Type<TurrelAimTargetFSM>& type);

private:
    Ref<TargetingModFSM> targeting;
    Ref<Transform> aimingObjectTransform;
};

}  // namespace nightjar
