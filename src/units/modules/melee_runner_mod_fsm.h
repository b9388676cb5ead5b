#pragma once

#include "units/enemies/shooting_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class Animator;
class IUnit;
class NavAgent;
class TargetingModFSM;

class MeleeRunnerModData : public ShootingModData {};

/// Rushes whoever his targeting holds, over the navigation mesh, for as long as it holds him. He does no harm by
/// himself.
///
/// He picks his quarry when he first acts, and again whenever he comes back to the chase and finds his legs stopped,
/// as they are after an investigation.
class MeleeRunnerModFSM : public ShootingModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override {}
    bool isFinished() const override;
    void Disable() override;
    bool Accepts(const IDataProvider& row) const override { return Is<MeleeRunnerModData>(row); }
    void ResetFieldOfView() override {}

    void SetRunningAnimation(bool running, float speed);

    static void Describe(Type<MeleeRunnerModFSM>& type);

private:
    void OnStart() override;

    float aggroSpeed = 4;  // metres a second

    Ref<TargetingModFSM> targeting;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    bool interrupted = false;  // his start is still to come
    Ref<IUnit> target;
};

}  // namespace nightjar
