#pragma once

#include "units/enemies/movement_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class Animator;
class NavAgent;

class RunAwayModData : public MovementModData {};

/// Runs once to a place and stays there: he starts on his first act, and is finished within a metre of it. Being
/// interrupted only stops him; he does not set off again.
class RunAwayModFSM : public MovementModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() const override { return finished; }
    void Disable() override;
    bool Accepts(const IDataProvider& row) const override { return Is<RunAwayModData>(row); }
    float GetPrevAng() const override;

    /// `speed` is a share of the animations' own pace.
    void SetRunningAnimation(bool running, float speed);

    static void Describe(Type<RunAwayModFSM>& type);

private:
    static constexpr float arrived = 1;  // metres from the place

    void OnStart() override;
    Routine Run();

    Ref<Transform> target;
    float runSpeed = 4;  // metres a second

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    bool interrupted = false;  // his start is still to come
    bool finished = false;
};

}  // namespace nightjar
