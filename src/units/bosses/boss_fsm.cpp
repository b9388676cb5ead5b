/*
 * Moves an active boss between route, shooting, search and hit phase, one decision a step. Sight
 * of the hero takes him from route or search to shooting, and loss of it sends him to search. A
 * phase runs until it reports its end, whatever he sees, and leads back to the route.
 */
#include "units/bosses/boss_fsm.h"

#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(BossFSM);

void BossFSM::Describe(Type<BossFSM>& type)
{
    type.Extends<BossBaseFSM>();
}

void BossFSM::Cycle(float delta)
{
    if (!active) {
        return;
    }
    if (bossLook) {
        FaceThePlayer();
        return;
    }
    const bool hasTarget = targeting && targeting->HasTarget();
    if (Current() == _phases) {
        if (_phases->isFinished()) {
            // The route is changed before he is set moving, so that he does not set off along the
            // old one.
            NextPatrolGroup();
            SwitchCurrent(moving);
        } else {
            _phases->Act(delta);
        }
    } else if (Current() == moving) {
        if (hasTarget && shooting) {
            SwitchCurrent(shooting);
        } else {
            moving->Act(delta);
        }
    } else if (IsShooting()) {
        if (hasTarget) {
            shooting->Act(delta);
        } else {
            SwitchCurrent(hearing);
            hearing->Hear(GameConnector::Player()->GetTransform().Position());
        }
    } else if (Current() == hearing) {
        if (hasTarget && shooting) {
            SwitchCurrent(shooting);
        } else {
            Investigate(delta);
        }
    }
}

}  // namespace nightjar
