/*
 * Refuses hits while the enemy's current state is a phase module, and for a set time afterwards.
 * OnFrame refills the timer during the phase and runs it down after.
 */
#include "units/bosses/no_hit_between_phases.h"

#include "engine/scene/time.h"
#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

constexpr float kImmuneUntil = 0.01f;  // seconds left of the timer

}  // namespace

NIGHTJAR_CLASS(NoHitBetweenPhases);

void NoHitBetweenPhases::Describe(Type<NoHitBetweenPhases>& type)
{
    type.Field("enemyFSM", &NoHitBetweenPhases::enemyFSM).Required();
    type.Field("additionalImmuneTime", &NoHitBetweenPhases::additionalImmuneTime);
    type.Field("immuneTimer", &NoHitBetweenPhases::immuneTimer);
}

bool NoHitBetweenPhases::InPhase() const
{
    return enemyFSM && enemyFSM->Current().As<BossPhasesModFSM>();
}

void NoHitBetweenPhases::OnFrame()
{
    if (InPhase()) {
        immuneTimer = additionalImmuneTime;
    } else {
        immuneTimer -= Time::Delta();
    }
}

bool NoHitBetweenPhases::CanBeHit(Vec3 /*hitDirection*/) const
{
    // The phase is asked for directly too, since it may have begun after the last OnFrame, before
    // the timer was refilled.
    return !InPhase() && immuneTimer < kImmuneUntil;
}

}  // namespace nightjar
