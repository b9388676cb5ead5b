/*
 * Chases a target over the navigation mesh. Act takes the quarry from the targeting module when
 * the agent stands disabled, and from then on only refreshes the destination. Disabling the agent
 * is thus also the signal to choose afresh.
 */
#include "units/modules/melee_runner_mod_fsm.h"

#include "engine/navigation/nav_agent.h"
#include "units/modules/running_animation.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(MeleeRunnerModData);
NIGHTJAR_CLASS(MeleeRunnerModFSM);

void MeleeRunnerModFSM::Describe(Type<MeleeRunnerModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("aggroSpeed", &MeleeRunnerModFSM::aggroSpeed);
    type.Rule([](const MeleeRunnerModFSM& module, Complaints& complaints) {
        if (!module.Get<TargetingModFSM>() || !module.Get<NavAgent>() || !module.Get<Animator>()) {
            complaints.push_back("a melee runner needs targeting, a NavAgent and an Animator on his object");
        }
    });
}

void MeleeRunnerModFSM::OnStart()
{
    targeting = Get<TargetingModFSM>();
    agent = Get<NavAgent>();
    animator = Get<Animator>();
    interrupted = true;
}

void MeleeRunnerModFSM::Act(float /*delta*/)
{
    // Whatever he did in between may have stopped his legs, and a stopped agent ignores a new destination.
    if (interrupted || !agent->IsEnabled()) {
        // With nobody to chase he leaves `interrupted` set and the agent as it is, so the next act
        // tries again.
        if (!targeting->HasTarget()) {
            return;
        }
        // Taken only on setting off: while his legs run he keeps to this quarry, whatever the
        // targeting turns to.
        target = targeting->GetTarget();
        agent->SetEnabled(true);
        agent->SetSpeed(aggroSpeed);
        interrupted = false;
        SetRunningAnimation(true, 1);
    }
    // Renewed on each act, since the quarry moves.
    agent->SetDestination(target->Position());
}

bool MeleeRunnerModFSM::isFinished() const
{
    return !targeting->HasTarget();
}

void MeleeRunnerModFSM::Disable()
{
    agent->SetEnabled(false);
}

void MeleeRunnerModFSM::SetRunningAnimation(bool running, float speed)
{
    SetRunnerAnimation(*animator, running, speed);
}

}  // namespace nightjar
