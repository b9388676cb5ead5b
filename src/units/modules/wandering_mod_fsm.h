#pragma once

#include "engine/scene/layers.h"
#include "units/enemies/enemy_rotation_duration.h"
#include "units/modules/wandering_mod_data.h"
#include "units/perception/hear_alert_marker_mod_fsm.h"

namespace nightjar {

class Animator;
class EnemyFSM;
class RigidBody;
class TargetingModFSM;

/// A guard's investigation of a noise, a body or the alarm.
///
/// He turns to the place (Rotate), stares at it (Watch), walks there (Move) and stands a while (Wait). As long as his
/// search time lasts he then picks another place and begins again. When it is over he walks back to his post (Return)
/// and faces the way he did (ReturnRotate). One who has found a body raises the alarm as he sets off. In panic he runs
/// through the same states by himself, without his master.
class WanderingModFSM : public HearAlertMarkerModFSM {
public:
    enum class WanderingState { Rotate, Watch, Move, Wait, Return, ReturnRotate };

    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() const override { return !wandering; }
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<WanderingModData>(row); }

    bool CanHear(Vec3 noisePos) const override;
    void Hear(Vec3 noisePos) override;
    void Alert(Vec3 position, bool retranslation) override;
    bool IsAlerted() const override { return alerted; }

    /// Whether he has just noticed a body, which he then turns to.
    bool CheckCorpses();
    /// He flees to the nearest guard within the radius, or else backwards. His master must be switched off.
    void Panic(float lookupRad);
    void SetPanicAnimation();

    static void Describe(Type<WanderingModFSM>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Picks a place near `basis` to search next.
    virtual void SetNewAlertTarget(Vec3 basis);
    void TargetTo(Vec3 pos);
    void TransitWanderingState(WanderingState newState);

    Ref<Animator> animator;
    Ref<RigidBody> rb;

private:
    static constexpr float visionDistanceReduction = 0.95f;  // a body must lie well inside his cone
    static constexpr float visionAngleReduction = 0.95f;
    static constexpr float heardFirstRotationSpeedK = 0.35f;
    static constexpr float walkRadius = 10;  // metres

    void EnterRotate();
    void EnterWatch();
    void EnterMove();
    void EnterWait();
    void EnterReturn();
    void EnterReturnRotate();
    void WalkTo(Vec3 destination);
    void StandStill();
    bool IsWithin(float distanceLeft) const;
    void EndWait();

    static bool IsUnreportedCorpse(Ref<EnemyFSM> enemy);
    bool IsCorpseVisible(const EnemyFSM& corpse) const;
    void AlertSource(Vec3 pos);
    void TransitAlert();
    Ref<EnemyFSM> NearestComrade(float radius) const;
    void CheckAuthoring(Complaints& complaints) const;

    LayerMask wallsMask;
    bool canHear = false;
    float hearingRangeBase = 0;  // metres; content keeps it under its older name, hearingRange
    WanderingState wanderingState = WanderingState::Rotate;
    std::unique_ptr<EnemyRotationDuration> enemyRotationDuration;

    Ref<WanderingModData> data;
    Ref<TargetingModFSM> targeting;
    float hearingRange = 0;
    float wanderingTimer = 0;  // seconds left in this state
    float alertedTimer = 0;    // seconds left to search
    bool wandering = false;
    bool alerted = false;      // by the alarm
    bool alertSource = false;  // he has found a body
    bool heardPlayer = false;
    bool atPanic = false;
    bool interrupted = false;
    Ref<EnemyFSM> seenCorpse;
    float rndDist = 0;
    Vec3 heardPos;
    float heardTarAng = 0;
    Vec3 prevPos;  // his post
    float prevAng = 0;
};

}  // namespace nightjar
