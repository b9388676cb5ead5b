/*
 * Plays out a hit in two stages, told apart by the sign of stunTimer: from zero up he is stunned
 * and slides on pushVelocity, below zero his agent runs him to a post. Hit sets up both stages,
 * Act carries them on step by step, and `finished` marks the end. Body and agent take turns at
 * moving him, so each change of stage stills the one and switches the other. Setup must have
 * supplied `data` before the first Hit.
 */
#include "units/bosses/boss_runner_mod_fsm.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/body/damageable.h"
#include "units/enemies/yaw.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(BossRunnerModData);
NIGHTJAR_CLASS(BossRunnerModFSM);

void BossRunnerModData::Describe(Type<BossRunnerModData>& type)
{
    type.Extends<DataProvider>();
    type.Field("alignToPlayer", &BossRunnerModData::alignToPlayer);
    type.Field("pushForceToPlayer", &BossRunnerModData::pushForceToPlayer);
    type.Field("pushForceToBoss", &BossRunnerModData::pushForceToBoss);
    type.Field("hitStunTime", &BossRunnerModData::hitStunTime);
    type.Field("agentSpeed", &BossRunnerModData::agentSpeed);
}

List<DataProvider::Column> BossRunnerModData::Columns()
{
    return {
        {"BossAlignToPlayer", &alignToPlayer},       {"BossPushForceToPlayer", &pushForceToPlayer},
        {"BossPushForceToBoss", &pushForceToBoss},   {"BossHitStunTime", &hitStunTime},
        {"BossAgentSpeed", &agentSpeed, kAboveZero},
    };
}

void BossRunnerModFSM::Describe(Type<BossRunnerModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("bossPoints", &BossRunnerModFSM::bossPoints);
    type.Field("agent", &BossRunnerModFSM::agent).Required();
    type.Field("skinHost", &BossRunnerModFSM::skinHost).Required();
    type.Field("animator", &BossRunnerModFSM::animator).Required();
    type.Field("coneRenderer", &BossRunnerModFSM::coneRenderer);
    type.Field("stunTimer", &BossRunnerModFSM::stunTimer);
    type.Field("bossPointN", &BossRunnerModFSM::bossPointN);
    type.Field("finished", &BossRunnerModFSM::finished);
    type.Rule(&BossRunnerModFSM::CheckAuthoring);
}

void BossRunnerModFSM::CheckAuthoring(Complaints& complaints) const
{
    const Ref<Damageable> body = Get<Damageable>();
    // The count below reads the body's health, so the check ends here without one.
    if (!body || !Get<RigidBody>()) {
        complaints.push_back("a boss runner needs a Damageable and a RigidBody on his object");
        return;
    }
    // Counts a hit as one point of health: 3 gives ceil(3) - 1 = 2 hits that he lives through, and
    // 2.5 gives 2 as well.
    const int survivable = static_cast<int>(std::ceil(body->Health())) - 1;
    if (bossPoints && bossPoints->ChildCount() < survivable) {
        complaints.push_back(fmt::format("he lives through {} hits, so bossPoints needs as many posts, not {}",
                                         survivable, bossPoints->ChildCount()));
    }
}

void BossRunnerModFSM::OnStart()
{
    rb = Get<RigidBody>();
    // Posts written under him stay where the level put them.
    if (bossPoints && bossPoints->Parent() == &GetTransform()) {
        // As his children they would move along with him, and he would get no nearer to them.
        bossPoints->SetParent({});
    }
}

void BossRunnerModFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<BossRunnerModData>(row, *this);
}

void BossRunnerModFSM::Hit(Vec3 /*hitImpulse*/)
{
    Transform& transform = GetTransform();
    const Ref<Character> hero = GameConnector::Player();
    // Points from him to the hero. The one vector serves the hero's push, his own push in reverse,
    // and the yaw that turns him to the hero.
    const Vec3 away = Normalized(hero->GetTransform().Position() - transform.Position());
    hero->SetPushVelocity(away * data->pushForceToPlayer);
    pushVelocity = -away * data->pushForceToBoss;
    if (data->alignToPlayer) {
        const Vec3 euler = transform.Euler();
        transform.SetEuler({euler.x, Yaw::Of(away), euler.z});
    }
    // A hit during the phase finds the cone hidden by the one before, and must not take that for how it was.
    if (coneRenderer && !coneHidden) {
        hasCone = coneRenderer->IsEnabled();
        coneHidden = true;
        coneRenderer->SetEnabled(false);
    }
    if (const Ref<AimSolver> aimer = skinHost->Aimer()) {
        aimer->SetEnabled(false);
    }
    animator->SetTrigger(ANIMATOR_DODGING);

    finished = false;
    stunTimer = data->hitStunTime;
    // Past his last post he keeps to that one.
    if (bossPoints && bossPoints->ChildCount() > 0) {
        // The index starts at -1, so the first hit picks post 0. With two posts, the second hit
        // picks 1, and a third gives min(2, 1) = 1 again.
        bossPointN = std::min(bossPointN + 1, bossPoints->ChildCount() - 1);
    }
}

void BossRunnerModFSM::Disable()
{
    agent->SetEnabled(false);
}

void BossRunnerModFSM::Act(float delta)
{
    if (finished) {
        return;
    }
    // A stun of no length still ends at the next step.
    if (stunTimer >= 0) {
        StunStep(delta);
    } else {
        RunStep();
    }
}

void BossRunnerModFSM::StunStep(float delta)
{
    // A step exactly as long as the time left brings the timer to zero without ending the stun.
    // The test for zero ends it at the next step, even if that step has no length.
    if (delta > stunTimer || stunTimer == 0) {
        EndStun();
        return;
    }
    stunTimer -= delta;
    // The slide fades at a steady rate and stops at zero: a push of 7 is gone after 7 / 35 = 0.2
    // seconds, though the stun may last longer.
    pushVelocity = MoveTowards(pushVelocity, Vec3(), pushDecay * delta);
    rb->SetVelocity(pushVelocity);
}

void BossRunnerModFSM::EndStun()
{
    // Without posts there is no run, so the phase ends here and the cone comes back at once.
    if (!HasPosts()) {
        finished = true;
        RestoreCone();
        return;
    }
    agent->SetEnabled(true);
    agent->SetSpeed(data->agentSpeed);
    agent->SetDestination(bossPoints->Child(bossPointN).Position());
    // What is left of the push is dropped, or it would carry him sideways while the agent steers.
    rb->SetVelocity({});
    // Below zero, this makes Act choose RunStep from the next step on.
    stunTimer = -1;
    animator->SetBool(ANIMATOR_WALKING, true);
}

void BossRunnerModFSM::RunStep()
{
    if (agent->RemainingDistance() >= arrived) {
        return;
    }
    const Transform& post = bossPoints->Child(bossPointN);
    rb->SetVelocity({});
    // The agent is switched off before he is placed, so that it does not steer him away from the
    // post.
    agent->SetEnabled(false);
    // Covers the last stretch, less than 0.3 metres, in one jump, and gives him the post's yaw.
    GetTransform().SetPose(post.Position(), Yaw::Rotation(Yaw::Of(post)));
    animator->SetBool(ANIMATOR_WALKING, false);
    finished = true;
    RestoreCone();
}

void BossRunnerModFSM::RestoreCone()
{
    if (coneRenderer) {
        // Goes back to what the first hit of the phase found, so a cone that was off then stays
        // off.
        coneRenderer->SetEnabled(hasCone);
        coneHidden = false;
    }
}

}  // namespace nightjar
