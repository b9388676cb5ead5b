#pragma once

#include "engine/math/vector.h"
#include "units/enemies/movement_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class Animator;
class RigidBody;

class PatrolModData : public MovementModData {};

/// A guard's duty, in one of two modes.
///
/// On patrol he stands at a point of his route, turns towards the next and walks there, round and round or back and
/// forth. Without a usable route he stands. In rotation he keeps to his post, looks one way for a while and turns
/// about; the turn is the animation's own.
class PatrolModFSM : public MovementModFSM {
public:
    enum class PatrolMode { Rotation, Patrol };
    /// Over which shoulder he turns, there and back.
    enum class RotationStyle { LeftRight, RightLeft, RightRight, LeftLeft, Random };

    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() const override { return false; }
    void Disable() override;
    float GetPrevAng() const override;

    /// Makes the group's children his route. If he is under way, he first finishes the leg that he is on.
    /// `removeParent` detaches the group, so that it does not move with him.
    void SetNewPoints(Ref<Transform> pointsGroupParent, bool removeParent, bool tryInitialize);
    /// The turn animations call this as they end.
    void Rotated() { rotated = true; }

    static void Describe(Type<PatrolModFSM>& type);

private:
    static constexpr float animRotationTimeReference = 2;  // seconds that a turn animation lasts at speed 1

    void OnStart() override;

    bool HasRoute() const { return patrolPointsPTMTP.Count() >= (cycled ? 1 : 2); }
    void InitPatrol();
    void PatrolUpdate(float delta);
    void PointReached();
    void ChooseNextPoint();
    void SetPatrolRotations(bool restartMovement);

    void RotationUpdate(float delta);
    void TurnAround();
    bool TurnsLeft() const;

    void CheckAuthoring(Complaints& complaints) const;

    PatrolMode patrolMode = PatrolMode::Rotation;
    float rotationTime = 0;  // seconds for half a turn, in both modes
    RotationStyle rotationStyle = RotationStyle::LeftRight;
    float lookTime = 0;       // seconds
    float timeOffset = 0;     // lengthens the first look, to put him out of step with others
    float walkSpeedBase = 0;  // metres a second; content keeps it under its older name, walkSpeed
    float wait1 = 0;          // seconds at an inner point
    float wait2 = 0;          // seconds at an end
    bool cycled = false;      // after the last point he goes on to the first
    Ref<Transform> patrolPointsLocal;

    Ref<Animator> animator;
    Ref<RigidBody> rb;
    bool interrupted = false;
    bool initialized = false;

    List<Vec3> patrolPointsPTMTP;
    int nPatrolPoint = -1;  // the one he is heading for
    Vec3 patrolPointPos;
    bool patrolReversed = false;
    bool endpoint = false;  // the one he has just reached is an end
    float waitTime = 0;
    float waitTimer = 0;
    float patrolRotationSpeed = 0;  // degrees a second

    int k = 0;  // 1 while he has his back to `ang0`
    float rotationTimer = 0;
    float ang0 = 0;
    float prevAng = 0;
    bool rotated = false;  // no turn animation is playing
};

}  // namespace nightjar
