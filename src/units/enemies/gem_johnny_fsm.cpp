/*
 * Passes noises straight to ListenTo and runs the current module only if it is the movement or the
 * hearing one; any other gets no frame.
 */
#include "units/enemies/gem_johnny_fsm.h"

#include "units/perception/noise_transmitter.h"

namespace nightjar {

NIGHTJAR_CLASS(GemJohnnyFSM);

void GemJohnnyFSM::OnStart()
{
    EnemyFSM::OnStart();
    NoiseTransmitter::Instance()->AddListener(this, &GemJohnnyFSM::ListenTo);
}

void GemJohnnyFSM::Cycle(float delta)
{
    if (Current() == moving) {
        moving->Act(delta);
    } else if (Current() == hearing) {
        Investigate(delta);
    }
}

}  // namespace nightjar
