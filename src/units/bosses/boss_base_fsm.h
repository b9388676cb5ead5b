#pragma once

#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

class PatrolModFSM;

/// A boss: he stands idle until his fight starts, answers each hit that he survives with a hit phase, and ignores the
/// level's alarm. After each phase he may take up a new route, one patrol group per phase.
class BossBaseFSM : public EnemyFSM {
public:
    /// Only `Patrol` changes what he does: each phase ends on the next of his patrol groups.
    enum class PhasesType { Default, Patrol, Rotational };

    virtual void StartFight();
    bool Active() const { return active; }
    void SetActive(bool isActive) { active = isActive; }
    /// While set he only turns to face the hero.
    void LookAtPlayer(bool look) { bossLook = look; }
    void SetVisionCone(bool /*enable*/) {}
    /// Bosses do not answer the alarm, nor the cameras.
    void Alert(Vec3 /*noisePos*/) override {}

    Ref<BossPhasesModFSM> Phases() const { return _phases; }
    int CurrentPatrolPointsGroup() const { return currentPatrolPointsGroup; }

    static void Describe(Type<BossBaseFSM>& type);

protected:
    void OnStart() override;

    /// Turns him to face the hero in the ground plane.
    void FaceThePlayer();
    /// With `Patrol` phases, the next group becomes his route; past the last he keeps that one.
    void NextPatrolGroup();
    void TakePatrolGroup() const;
    /// The body took a hit, or died of one.
    virtual void OnDamage(float damage, Vec3 hitImpulse);
    /// The bar at the top of the screen follows his health.
    void ShowHealth() const;

    bool bossLook = false;
    bool active = false;
    PhasesType phasesType = PhasesType::Default;
    List<Ref<Transform>> patrolPointsGroups;
    Ref<BossPhasesModFSM> _phases;
    Ref<PatrolModFSM> patrol;
    int currentPatrolPointsGroup = 0;

private:
    void CheckAuthoring(Complaints& complaints) const;
};

}  // namespace nightjar
