/*
 * Chooses each frame which module of the guard runs: shooting while targeting holds a target,
 * otherwise movement or hearing. Noises arrive through NoiseTransmitter, and a periodic look for
 * bodies can also start the hearing module.
 */
#include "units/enemies/johnny_fsm.h"

#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/modules/wandering_mod_fsm.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {
namespace {

constexpr int kFramesPerCorpseCheck = 5;

}  // namespace

NIGHTJAR_CLASS(JohnnyFSM);

void JohnnyFSM::Describe(Type<JohnnyFSM>& type)
{
    type.Extends<EnemyFSM>();
    type.Rule(&JohnnyFSM::CheckAuthoring);
}

void JohnnyFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<HearAlertMarkerModFSM>()) {
        complaints.push_back("a guard needs a hearing module");
    }
    if (Get<TargetingModFSM>() && !Get<ShootingModFSM>()) {
        complaints.push_back("a guard who has targeting needs a shooting module");
    }
}

void JohnnyFSM::OnStart()
{
    EnemyFSM::OnStart();
    NoiseTransmitter::Instance()->AddListener(this, &JohnnyFSM::Hear);
}

void JohnnyFSM::Cycle(float delta)
{
    const bool hasTarget = targeting && targeting->HasTarget();
    if (IsShooting()) {
        if (hasTarget) {
            shooting->Act(delta);
        } else {
            // He heads for where the hero is at this moment, not where he was last seen. The
            // hearing module gets its first Act on a later frame.
            SwitchCurrent(hearing);
            hearing->Hear(GameConnector::Player()->GetTransform().Position());
        }
        return;
    }
    // Any other module, such as a hit phase, keeps control: no target or body can take him out of
    // it here.
    if (Current() != moving && Current() != hearing) {
        return;
    }

    if (hasTarget) {
        SwitchCurrent(shooting);
    } else if (Current() == moving) {
        moving->Act(delta);
    } else {
        Investigate(delta);
    }
    CheckCorpses();
}

void JohnnyFSM::CheckCorpses()
{
    // A body is looked for on one frame in five, and not while he is already investigating an
    // alert.
    if ((Current() == hearing && hearing->IsAlerted()) || Time::Frame() % kFramesPerCorpseCheck != 0) {
        return;
    }
    if (const auto investigation = hearing.As<WanderingModFSM>(); investigation && investigation->CheckCorpses()) {
        // MakeCurrent leaves a hearing module that is already running uninterrupted, where
        // SwitchCurrent would break it off.
        MakeCurrent(hearing);
    }
}

void JohnnyFSM::HearGuranteed(Vec3 hearPos)
{
    // The switch has to come first: it interrupts the hearing module even when that is current,
    // and would cut off a place given before it.
    SwitchCurrent(hearing);
    hearing->Hear(hearPos);
}

}  // namespace nightjar
