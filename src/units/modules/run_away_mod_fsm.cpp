/*
 * Sends a runner to one fixed place and stops him there. The first act starts Run, which sets the
 * legs and the agent going and then clears `interrupted`; after that Act only measures how far is
 * left. Arrival sets `finished`, which also keeps Run from being started.
 */
#include "units/modules/run_away_mod_fsm.h"

#include "engine/navigation/nav_agent.h"
#include "units/enemies/yaw.h"
#include "units/modules/running_animation.h"

namespace nightjar {

NIGHTJAR_CLASS(RunAwayModData);
NIGHTJAR_CLASS(RunAwayModFSM);

void RunAwayModFSM::Describe(Type<RunAwayModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("target", &RunAwayModFSM::target).Required();
    type.Field("runSpeed", &RunAwayModFSM::runSpeed);
    type.Field("finished", &RunAwayModFSM::finished);
    type.Rule([](const RunAwayModFSM& module, Complaints& complaints) {
        if (!module.Get<NavAgent>() || !module.Get<Animator>()) {
            complaints.push_back("a runner needs a NavAgent and an Animator on his object");
        }
    });
}

void RunAwayModFSM::OnStart()
{
    agent = Get<NavAgent>();
    animator = Get<Animator>();
    interrupted = true;
}

void RunAwayModFSM::Act(float /*delta*/)
{
    if (interrupted && !finished) {
        StartRoutine(Run());
    }
    // Measured in a straight line and not along the path, and on each act, whether or not the
    // agent is running.
    if (Distance(GetTransform().Position(), target->Position()) < arrived) {
        SetRunningAnimation(false, 1);
        agent->SetEnabled(false);
        finished = true;
    }
}

Routine RunAwayModFSM::Run()
{
    co_await Seconds(0);
    SetRunningAnimation(true, 1);
    agent->SetEnabled(true);
    agent->SetSpeed(runSpeed);
    agent->SetDestination(target->Position());
    interrupted = false;
}

void RunAwayModFSM::Interrupt()
{
    // `interrupted` is not set here, so once Run has cleared it, later acts do not start it again.
    agent->SetEnabled(false);
}

void RunAwayModFSM::Disable()
{
    agent->SetEnabled(false);
}

float RunAwayModFSM::GetPrevAng() const
{
    return Yaw::Of(GetTransform());
}

void RunAwayModFSM::SetRunningAnimation(bool running, float speed)
{
    SetRunnerAnimation(*animator, running, speed);
}

}  // namespace nightjar
