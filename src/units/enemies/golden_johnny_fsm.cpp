/*
 * Counts waitTimer up to startDelay, then runs the movement module while the trail spawns, and
 * stops the spawning once that module has finished.
 */
#include "units/enemies/golden_johnny_fsm.h"

#include "engine/scene/time.h"
#include "units/trails/steps_trail.h"

namespace nightjar {

NIGHTJAR_CLASS(GoldenJohnnyFSM);

void GoldenJohnnyFSM::Describe(Type<GoldenJohnnyFSM>& type)
{
    type.Extends<EnemyFSM>();
    type.Field("trail", &GoldenJohnnyFSM::trail).Required();
    type.Field("waitTimer", &GoldenJohnnyFSM::waitTimer);
}

void GoldenJohnnyFSM::OnWake()
{
    EnemyFSM::OnWake();
    trail->SetUnit(this);
}

void GoldenJohnnyFSM::OnFrame()
{
    Cycle(Time::Delta());
}

void GoldenJohnnyFSM::Cycle(float delta)
{
    waitTimer += delta;
    if (waitTimer < startDelay) {
        return;
    }
    // Switched on again every frame, so the finished check has to come after it to have the last
    // word.
    trail->SetSpawning(true);
    if (Current() == moving) {
        moving->Act(delta);
        if (moving->isFinished()) {
            trail->SetSpawning(false);
        }
    }
}

}  // namespace nightjar
