#pragma once

#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class Animator;
class EnemySkinHost;
class NavAgent;
class Renderer;
class RigidBody;

/// How a struck boss or tough guard reels. Speeds are in metres a second, the stun in seconds.
class BossRunnerModData : public BossPhasesModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<BossRunnerModData>& type);

    bool alignToPlayer = true;
    float pushForceToPlayer = 0;  // the hero is thrown off so fast
    float pushForceToBoss = 0;    // and he is knocked back so fast
    float hitStunTime = 0;
    float agentSpeed = 0;  // on his way to the next post
};

/// What a hit that he survives does to a boss, or to a guard who takes several.
///
/// He shoves the hero off, is knocked back himself and stands stunned, and then runs to his next post; with no posts he
/// stays where the blow left him. Each hit sends him to the post after the last, so there must be a post for every hit
/// that he can live through. Another hit starts it all again.
class BossRunnerModFSM : public BossPhasesModFSM {
public:
    void Hit(Vec3 hitImpulse) override;
    void Act(float delta) override;
    void Interrupt() override {}
    bool isFinished() const override { return finished; }
    /// His agent stops steering him.
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<BossRunnerModData>(row); }

    /// None: he stays where he is hit.
    Ref<Transform> BossPoints() const { return bossPoints; }

    static void Describe(Type<BossRunnerModFSM>& type);

private:
    static constexpr float pushDecay = 35;  // metres a second, each second
    static constexpr float arrived = 0.3f;  // metres short of a post

    void OnStart() override;
    void StunStep(float delta);
    void EndStun();
    void RunStep();
    void RestoreCone();
    bool HasPosts() const { return bossPoints && bossPoints->ChildCount() > 0; }
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Transform> bossPoints;
    Ref<NavAgent> agent;
    Ref<EnemySkinHost> skinHost;
    Ref<Animator> animator;
    Ref<Renderer> coneRenderer;

    Ref<BossRunnerModData> data;
    Ref<RigidBody> rb;
    Vec3 pushVelocity;
    float stunTimer = -1;  // seconds left; below zero once he runs
    int bossPointN = -1;   // the post that he runs to
    bool finished = false;
    bool hasCone = false;     // it showed before the hit
    bool coneHidden = false;  // by a hit, until the phase ends
};

}  // namespace nightjar
