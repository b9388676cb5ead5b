/*
 * Puts a hit phase between being struck and the guard's usual behaviour. OnDamage makes the phases
 * module current, Cycle runs it until it finishes and then sends him to hitPosition, and outside
 * the phase everything goes to JohnnyFSM. HearGuranteed and Alert are dropped during the phase,
 * not stored for later.
 */
#include "units/enemies/multiple_health_johnny_fsm.h"

#include "units/bosses/boss_runner_mod_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(MultipleHealthJohnnyFSM);

void MultipleHealthJohnnyFSM::Describe(Type<MultipleHealthJohnnyFSM>& type)
{
    type.Extends<JohnnyFSM>();
    type.Field("hitPosition", &MultipleHealthJohnnyFSM::hitPosition);
    type.Rule(&MultipleHealthJohnnyFSM::CheckAuthoring);
}

void MultipleHealthJohnnyFSM::CheckAuthoring(Complaints& complaints) const
{
    const Ref<Damageable> body = Get<Damageable>();
    if (body && body->Health() < 2) {
        complaints.push_back("one who takes several hits needs a health of 2 or more");
    }
    // A post to run to would have to be set in each level, and one hit too many would run past the last.
    const List<Ref<BossPhasesModFSM>> phaseModules = GetAll<BossPhasesModFSM>();
    // Exactly one is asked for because OnStart takes a single module and uses it for every hit.
    const auto runner = phaseModules.Count() == 1 ? phaseModules[0].As<BossRunnerModFSM>() : nullptr;
    if (!runner || runner->BossPoints()) {
        complaints.push_back("one who takes several hits needs one hit phase, a BossRunnerModFSM without bossPoints");
    }
}

void MultipleHealthJohnnyFSM::OnStart()
{
    JohnnyFSM::OnStart();
    phases = Get<BossPhasesModFSM>();
    // OnDamage is virtual, so a derived guard's override is what the event calls.
    damageable->EventDamage.Add(this, &MultipleHealthJohnnyFSM::OnDamage);
}

void MultipleHealthJohnnyFSM::OnDamage(float /*damage*/, Vec3 hitImpulse)
{
    // A hit during a phase interrupts that phase and starts the module afresh, so the switch must
    // come before Hit.
    SwitchCurrent(phases);
    phases->Hit(hitImpulse);
    hitPosition = Position();
}

void MultipleHealthJohnnyFSM::Cycle(float delta)
{
    if (!InHitPhase()) {
        JohnnyFSM::Cycle(delta);
    } else if (phases->isFinished()) {
        if (shooting) {
            shooting->ResetFieldOfView();
        }
        // HearGuranteed does nothing while the phase is current, so without this switch he would
        // stay in the finished phase.
        SwitchCurrent(hearing);
        HearGuranteed(hitPosition);
    } else {
        phases->Act(delta);
    }
}

void MultipleHealthJohnnyFSM::HearGuranteed(Vec3 hearPos)
{
    if (!InHitPhase()) {
        JohnnyFSM::HearGuranteed(hearPos);
    }
}

void MultipleHealthJohnnyFSM::Alert(Vec3 noisePos)
{
    if (!InHitPhase()) {
        JohnnyFSM::Alert(noisePos);
    }
}

}  // namespace nightjar
