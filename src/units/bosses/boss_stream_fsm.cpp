/*
 * Steps a boss whose spray, once begun, ends by the shooting module's own word and not by loss of
 * the target. After it he searches at the hero's position. The trail is switched on by OnDamage
 * and off when the phase ends in Cycle, so the two must stay paired. His height is pinned from the
 * moment the timer set in OnStart has recorded it.
 */
#include "units/bosses/boss_stream_fsm.h"

#include "foundation/timers/singleton_timer.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/bosses/boss_toxic_trail.h"

namespace nightjar {

NIGHTJAR_CLASS(BossStreamFSM);

void BossStreamFSM::Describe(Type<BossStreamFSM>& type)
{
    type.Extends<BossBaseFSM>();
    type.Field("trail", &BossStreamFSM::trail);
    type.Rule([](const BossStreamFSM& boss, Complaints& complaints) {
        if (!boss.Get<ShootingModFSM>()) {
            complaints.push_back("a spraying boss needs a shooting module");
        }
    });
}

void BossStreamFSM::OnStart()
{
    BossBaseFSM::OnStart();
    // The timer may outlast the boss, so the callback holds a Ref and tests it. Until it fires, y0
    // is empty and KeepHeight does nothing.
    SingletonTimer::AddTimer(heightDelay, [boss = Ref<BossStreamFSM>(this)] {
        if (boss) {
            boss->y0 = boss->GetTransform().Position().y;
        }
    });
}

void BossStreamFSM::Cycle(float delta)
{
    if (!active) {
        return;
    }
    // Comes before the bossLook return, so that his height is held while he merely turns as well.
    KeepHeight();
    if (bossLook) {
        FaceThePlayer();
        return;
    }
    const bool hasTarget = targeting && targeting->HasTarget();
    if (Current() == _phases) {
        if (_phases->isFinished()) {
            NextPatrolGroup();
            if (trail) {
                trail->SetSpawning(false);
            }
            // A hit can cut a spray short, and then LookForThePlayer has not reset the field of
            // view, so it is done here too.
            shooting->ResetFieldOfView();
            SwitchCurrent(moving);
        } else {
            _phases->Act(delta);
        }
    } else if (Current() == moving) {
        if (hasTarget) {
            // `shooting` is used untested here, because the rule in Describe demands the module.
            SwitchCurrent(shooting);
        } else {
            moving->Act(delta);
        }
    } else if (IsShooting()) {
        // Once he has begun, he sprays his stream out.
        if (shooting->isFinished()) {
            LookForThePlayer();
        } else {
            shooting->Act(delta);
        }
    } else if (Current() == hearing) {
        if (hasTarget) {
            SwitchCurrent(shooting);
        } else {
            Investigate(delta);
        }
    }
}

void BossStreamFSM::KeepHeight()
{
    if (y0) {
        Transform& transform = GetTransform();
        transform.SetPosition(WithY(transform.Position(), *y0));
    }
}

void BossStreamFSM::LookForThePlayer()
{
    SwitchCurrent(hearing);
    shooting->ResetFieldOfView();
    hearing->Hear(GameConnector::Player()->GetTransform().Position());
}

void BossStreamFSM::OnDamage(float damage, Vec3 hitImpulse)
{
    if (trail) {
        trail->SetSpawning(true);
    }
    BossBaseFSM::OnDamage(damage, hitImpulse);
}

}  // namespace nightjar
