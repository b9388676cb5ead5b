/*
 * Drives a guard either along a route of points or through timed half turns on the spot. On a
 * route, PointReached picks the next point, and SetPatrolRotations starts the turn towards it and
 * works out how long he must stand; PatrolUpdate counts that time off and then walks him by the
 * velocity of his body. At a post, RotationUpdate counts the look and TurnAround plays a turn
 * animation, whose end must call Rotated before the count goes on. Interrupt only leaves a flag
 * and a yaw, which the next update uses to resume.
 */
#include "units/modules/patrol_mod_fsm.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "units/enemies/yaw.h"

namespace nightjar {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kArrivalDistance = 0.3f;
constexpr float kLongestTurnOnTheGo = 0.2f;  // seconds; for a longer one he stays standing
constexpr float kTurnBackTime = 0.5f;        // seconds, after an interruption at his post

}  // namespace

NIGHTJAR_CLASS(PatrolModData);
NIGHTJAR_CLASS(PatrolModFSM);

void PatrolModFSM::Describe(Type<PatrolModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("patrolMode", &PatrolModFSM::patrolMode);
    type.Field("rotationTime", &PatrolModFSM::rotationTime);
    type.Field("rotationStyle", &PatrolModFSM::rotationStyle);
    type.Field("lookTime", &PatrolModFSM::lookTime);
    type.Field("timeOffset", &PatrolModFSM::timeOffset);
    type.Field("walkSpeed", &PatrolModFSM::walkSpeedBase);
    type.Field("wait1", &PatrolModFSM::wait1);
    type.Field("wait2", &PatrolModFSM::wait2);
    type.Field("cycled", &PatrolModFSM::cycled);
    type.Field("patrolPointsLocal", &PatrolModFSM::patrolPointsLocal);
    type.Field("nPatrolPoint", &PatrolModFSM::nPatrolPoint);
    type.Method("Rotated", &PatrolModFSM::Rotated);
    type.Rule(&PatrolModFSM::CheckAuthoring);
}

void PatrolModFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<Animator>() || !Get<RigidBody>()) {
        complaints.push_back("a patrol needs an Animator and a RigidBody on its object");
    }
    // Both modes divide by it: InitPatrol for the turning speed, TurnAround for the pace of the
    // animation.
    if (rotationTime <= 0) {
        complaints.push_back("'rotationTime' must be above 0");
    }
    if (patrolMode == PatrolMode::Patrol && walkSpeedBase <= 0) {
        complaints.push_back("'walkSpeed' must be above 0 for one who patrols");
    }
}

void PatrolModFSM::OnStart()
{
    animator = Get<Animator>();
    rb = Get<RigidBody>();
    if (patrolPointsLocal) {
        // It is told not to begin the route, because the mode has not been looked at yet; a guard
        // in rotation reads his points but does not walk them.
        SetNewPoints(patrolPointsLocal, true, false);
    }

    if (patrolMode == PatrolMode::Rotation) {
        rotated = true;
        ang0 = Yaw::Of(GetTransform());
        // With a lookTime of 3 and a timeOffset of 1 the count starts at -1, so the first turn
        // comes after four seconds and later ones after three.
        rotationTimer -= timeOffset;
        animator->SetRootMotion(true);
    } else if (patrolPointsLocal && !initialized) {
        InitPatrol();
    }
}

void PatrolModFSM::Act(float delta)
{
    switch (patrolMode) {
    case PatrolMode::Patrol:
        return PatrolUpdate(delta);
    case PatrolMode::Rotation:
        return RotationUpdate(delta);
    }
    throw Fault("patrolMode is out of range");
}

void PatrolModFSM::Interrupt()
{
    interrupted = true;
    prevAng = GetPrevAng();
    rb->SetVelocity({});
}

void PatrolModFSM::Disable()
{
    rb->SetVelocity({});
}

float PatrolModFSM::GetPrevAng() const
{
    // In rotation the yaw is worked out instead of read, as he may be halfway through a turn. With
    // `ang0` at 30 and `k` at 1 it is 210.
    return patrolMode == PatrolMode::Patrol ? Yaw::Of(GetTransform()) : ang0 + static_cast<float>(k) * kHalfTurn;
}

void PatrolModFSM::SetNewPoints(Ref<Transform> pointsGroupParent, bool removeParent, bool tryInitialize)
{
    patrolPointsPTMTP.clear();
    for (const Transform* point : pointsGroupParent->Children()) {
        patrolPointsPTMTP.push_back(point->Position());
    }
    if (!patrolPointsPTMTP.empty()) {
        // A new route may be shorter than the old: index 5 with three points becomes 2. The -1 of
        // one who has not begun stays -1.
        nPatrolPoint = std::min(nPatrolPoint, patrolPointsPTMTP.Count() - 1);
    }
    if (removeParent) {
        pointsGroupParent->SetParent({});
    }
    if (tryInitialize && !initialized) {
        InitPatrol();
    }
}

void PatrolModFSM::InitPatrol()
{
    if (!HasRoute()) {
        return;
    }
    initialized = true;
    // From -1 the choice in PointReached falls on point 0, and -1 is no end, so the first pause is
    // `wait1`.
    nPatrolPoint = -1;
    // Needed before PointReached, which divides by it to time the first turn.
    patrolRotationSpeed = kHalfTurn / rotationTime;
    Get<Animator>()->SetRootMotion(false);  // his master may hand him a route before this module has started
    PointReached();
}

void PatrolModFSM::PatrolUpdate(float delta)
{
    if (!initialized || !HasRoute()) {
        animator->SetBool(ANIMATOR_WALKING, false);
        rb->SetVelocity({});
        return;
    }
    if (std::exchange(interrupted, false)) {
        SetPatrolRotations(true);
    }

    // The pause covers the turn as well, if that is a long one; he walks only once both are over.
    const bool waiting = waitTimer < waitTime;
    animator->SetBool(ANIMATOR_WALKING, !waiting);
    if (waiting) {
        waitTimer += delta;
        return;
    }

    // Height is left out, so that a point above or below the level of his root can still be
    // reached.
    const Vec3 way = WithY(patrolPointPos - GetTransform().Position(), 0);
    if (Length(way) < kArrivalDistance) {
        PointReached();
        rb->SetVelocity({});
    } else {
        rb->SetVelocity(Normalized(way) * walkSpeedBase);
    }
}

void PatrolModFSM::PointReached()
{
    waitTime = 0;
    // Judged before ChooseNextPoint moves the index on. On a cycled route only point 0 counts as
    // an end.
    endpoint = nPatrolPoint == 0 || (!cycled && nPatrolPoint == patrolPointsPTMTP.Count() - 1);
    ChooseNextPoint();
    SetPatrolRotations(false);
}

void PatrolModFSM::ChooseNextPoint()
{
    const int count = patrolPointsPTMTP.Count();
    if (cycled) {
        nPatrolPoint = (nPatrolPoint + 1) % count;
        return;
    }
    // At either end the direction flips: three points are visited as 0, 1, 2, 1, 0. HasRoute has
    // made sure of two points, so the step after a flip lands on a valid index.
    if (!patrolPointsPTMTP.HasIndex(nPatrolPoint + (patrolReversed ? -1 : 1))) {
        patrolReversed = !patrolReversed;
    }
    nPatrolPoint += patrolReversed ? -1 : 1;
}

void PatrolModFSM::SetPatrolRotations(bool restartMovement)
{
    Transform& transform = GetTransform();
    Tweens::Kill(&transform);
    patrolPointPos = patrolPointsPTMTP[nPatrolPoint];
    if (!restartMovement) {
        waitTime += endpoint ? wait2 : wait1;
    }

    // A route usually begins where he stands, and a point under his feet gives him no way to face.
    const Vec3 way = WithY(patrolPointPos - transform.Position(), 0);
    const float yaw = Length(way) > kTinyLength ? Yaw::Of(way) : Yaw::Of(transform);
    const float turnTime = Yaw::TurnNeeded(transform, yaw) / patrolRotationSpeed;
    transform.TweenRotation(Yaw::Rotation(yaw), turnTime).SetDelay(waitTime);

    // The tween has its delay already, so this lengthens only the standing. With a `rotationTime`
    // of 2 he turns 90 degrees a second: a right angle after a `wait1` of 1 makes him stand for
    // two seconds, while 9 degrees take 0.1 and are turned as he walks.
    if (!restartMovement && turnTime > kLongestTurnOnTheGo) {
        waitTime += turnTime;
    }
    waitTimer = 0;
}

void PatrolModFSM::RotationUpdate(float delta)
{
    if (std::exchange(interrupted, false)) {
        animator->SetRootMotion(true);
        GetTransform().TweenRotation(Yaw::Rotation(prevAng), kTurnBackTime);
        // An interrupted turn animation may not get to its call of Rotated, and without this he
        // would wait for it for good.
        rotated = true;
    }
    if (!rotated) {
        return;
    }

    rotationTimer += delta;
    // Tested before the look is over, so that if both fall due in one update, the speed that
    // TurnAround sets is the one that stays.
    if (rotationTimer > rotationTime) {
        animator->SetSpeed(1);
    }
    if (rotationTimer > lookTime) {
        TurnAround();
        rotationTimer = 0;
    }
}

void PatrolModFSM::TurnAround()
{
    rotated = false;
    // Flipped as the turn begins, so GetPrevAng gives the yaw that he is turning to, and an
    // interrupted turn counts as made.
    k = 1 - k;
    // The animation is stretched to fill `rotationTime`: 4 seconds give a speed of 0.5.
    animator->SetSpeed(animRotationTimeReference / rotationTime);
    animator->SetTrigger(TurnsLeft() ? ANIMATOR_ROTATEL : ANIMATOR_ROTATER);
}

bool PatrolModFSM::TurnsLeft() const
{
    switch (rotationStyle) {
    case RotationStyle::LeftRight:
        return k == 0;
    case RotationStyle::RightLeft:
        return k == 1;
    case RotationStyle::RightRight:
        return false;
    case RotationStyle::LeftLeft:
        return true;
    case RotationStyle::Random:
        return Random::Value() > 0.5f;
    }
    throw Fault("rotationStyle is out of range");
}

}  // namespace nightjar
