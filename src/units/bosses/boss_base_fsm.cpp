/*
 * Adds to an enemy what a boss fight needs: a start signal, a reaction to each wound, patrol
 * routes that change with the phases, and a health bar. Damage and death arrive at the same
 * handler, which enters the hit phase only if he lives and then updates the bar. The routes matter
 * only when phasesType is Patrol; currentPatrolPointsGroup tells which one is in use.
 */
#include "units/bosses/boss_base_fsm.h"

#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "ui/boss/ui_boss_hp_bar.h"
#include "ui/shell/ui_connector.h"
#include "units/enemies/yaw.h"
#include "units/modules/patrol_mod_fsm.h"

namespace nightjar {

void BossBaseFSM::Describe(Type<BossBaseFSM>& type)
{
    type.Extends<EnemyFSM>();
    type.Field("phasesType", &BossBaseFSM::phasesType);
    type.Field("patrolPointsGroups", &BossBaseFSM::patrolPointsGroups);
    type.Field("active", &BossBaseFSM::active);
    type.Field("currentPatrolPointsGroup", &BossBaseFSM::currentPatrolPointsGroup);
    type.Rule(&BossBaseFSM::CheckAuthoring);
}

void BossBaseFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<BossPhasesModFSM>() || !Get<HearAlertMarkerModFSM>()) {
        complaints.push_back("a boss needs a hit phase and a hearing module");
    }
    if (phasesType != PhasesType::Patrol) {
        return;
    }
    if (!Get<PatrolModFSM>()) {
        complaints.push_back("a boss whose phases patrol needs a PatrolModFSM");
    }
    const Ref<Damageable> body = Get<Damageable>();
    // There is one group for each point of health, rounded up, so a health of 2.5 needs three.
    // Without a body the rule asks for one.
    const int groupsNeeded = body ? static_cast<int>(std::ceil(body->Health())) : 1;
    if (patrolPointsGroups.Count() < groupsNeeded) {
        complaints.push_back(fmt::format("he has a health of {}, so patrolPointsGroups needs as many groups, not {}",
                                         groupsNeeded, patrolPointsGroups.Count()));
    }
}

void BossBaseFSM::OnStart()
{
    EnemyFSM::OnStart();
    _phases = Get<BossPhasesModFSM>();
    // This is null if his way of moving is not a patrol, and TakePatrolGroup tests for that.
    patrol = moving.As<PatrolModFSM>();
    // Routes written under him stay where the level put them.
    for (const Ref<Transform>& group : patrolPointsGroups) {
        // Only direct children are detached; left under him, the points would move along as he
        // walks towards them.
        if (group && group->Parent() == &GetTransform()) {
            group->SetParent({});
        }
    }
    damageable->EventDamage.Add(this, &BossBaseFSM::OnDamage);
    damageable->EventDeath.Add(this, &BossBaseFSM::OnDamage);
}

void BossBaseFSM::StartFight()
{
    active = true;
    TakePatrolGroup();
}

void BossBaseFSM::FaceThePlayer()
{
    Transform& transform = GetTransform();
    const Vec3 toPlayer = GameConnector::Player()->GetTransform().Position() - transform.Position();
    // The height difference is dropped, so he turns about the vertical axis and does not lean
    // towards a player above or below him.
    transform.SetRotation(Yaw::Rotation(Yaw::Of(WithY(toPlayer, 0))));
}

void BossBaseFSM::NextPatrolGroup()
{
    if (phasesType != PhasesType::Patrol) {
        return;
    }
    // The last group is kept once it is reached: with three groups the index goes 0, 1, 2 and then
    // stays at 2.
    currentPatrolPointsGroup = std::min(currentPatrolPointsGroup + 1, patrolPointsGroups.Count() - 1);
    TakePatrolGroup();
}

void BossBaseFSM::TakePatrolGroup() const
{
    if (phasesType == PhasesType::Patrol && patrol && currentPatrolPointsGroup < patrolPointsGroups.Count()) {
        patrol->SetNewPoints(patrolPointsGroups[currentPatrolPointsGroup], false, true);
    }
}

void BossBaseFSM::OnDamage(float /*damage*/, Vec3 hitImpulse)
{
    // Damageable marks the death before it raises the event, so this test tells the two events
    // apart. The phase is made current before it is handed the impulse.
    if (!damageable->Died()) {
        SwitchCurrent(_phases);
        _phases->Hit(hitImpulse);
    }
    ShowHealth();
}

void BossBaseFSM::ShowHealth() const
{
    // The connector is tested before it is asked for the bar, so without an interface the fight
    // goes on and nothing is drawn.
    if (const Ref<UIBossHPBar> bar = UIConnector::Instance() ? UIConnector::GetBossHPBar() : nullptr) {
        bar->SetHealth(damageable->Health(), damageable->HealthMax(), true);
    }
}

}  // namespace nightjar
