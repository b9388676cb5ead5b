/*
 * Runs a hostage from its cage to the exit. OnFrame watches for the hero while it is locked;
 * FreeUp opens the cage and, after freeDelay, SetState starts the Follow routine. FollowStep picks
 * a way of moving each frame and leaves targetPosition, isFar and pullMotionActivated for OnFrame
 * and OnAfterFrame to act on. The level end's event stops all this through GoInsideElevator, and a
 * helicopter exit goes on to BoardHelicopter. Turning the head to the hero runs beside it, on a
 * timer of its own.
 */
#include "units/hostages/hostage_ai.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "levels/set_pieces/helicopter_resque.h"
#include "levels/set_pieces/level_end_node.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "units/body/damageable.h"
#include "units/hostages/cage_breaker.h"
#include "units/hostages/hostages_elevator_positions.h"
#include "units/hostages/queue_positions_calculator.h"
#include "units/skins/basic_skin_so.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {
namespace {

constexpr float kLookAngle = 120;     // degrees off its front within which it looks at the hero
constexpr float kLookFadeOut = 2;     // times as fast as it fades in
constexpr float kPull = 1.5f;         // share of the way to its place a second, on top of the agent
constexpr float kSlowHero = 0.5f;     // below this share of a run it keeps closer to its place
constexpr float kStandStill = 0.05f;  // below this share of a run it stops running
constexpr float kLeastAnimSpeed = 0.2f;
constexpr float kNavSearch = 10;  // metres around its place within which the mesh must reach
constexpr float kEffectLife = 4;  // seconds
constexpr float kFemaleShare = 0.33f;
constexpr float kWalkInSpeedUp = 1.5f;
// A hostage that has left by helicopter is moved here; its object is not destroyed.
const Vec3 kFarAway{10000, 10000, 10000};

}  // namespace

NIGHTJAR_CLASS(HostageAI);

void HostageAI::Describe(Type<HostageAI>& type)
{
    type.Field("lookRadius", &HostageAI::lookRadius);
    type.Field("lookTransitionTime", &HostageAI::lookTransitionTime);
    type.Field("freeRadius", &HostageAI::freeRadius);
    type.Field("freeDelay", &HostageAI::freeDelay);
    type.Field("runDistance", &HostageAI::runDistance);
    type.Field("distanceToIgnoreObstacles", &HostageAI::distanceToIgnoreObstacles);
    type.Field("speed", &HostageAI::speed);
    type.Field("elevatorEnterDelay", &HostageAI::elevatorEnterDelay);
    type.Field("helicopterEnterDelay", &HostageAI::helicopterEnterDelay);
    type.Field("disappearOnEndDelay", &HostageAI::disappearOnEndDelay);
    type.Field("onUnlock", &HostageAI::onUnlock);
    type.Field("onExit", &HostageAI::onExit);
    type.Field("initialState", &HostageAI::initialState);
    type.Field("playerSpeedK", &HostageAI::playerSpeedK);
    type.Field("releaseEffect", &HostageAI::releaseEffect);
    type.Field("endEffect", &HostageAI::endEffect);
    type.Field("agent", &HostageAI::agent).Required();
    type.Field("animator", &HostageAI::animator).Required();
    type.Field("damageable", &HostageAI::damageable).Required();
    type.Field("rigidBody", &HostageAI::rigidBody).Required();
    type.Field("myCollider", &HostageAI::myCollider).Required();
    type.Field("skinHost", &HostageAI::skinHost).Required();
    type.Field("cageBreaker", &HostageAI::cageBreaker);
    type.Field("moneyDrop", &HostageAI::moneyDrop);
    type.Field("maleSkin", &HostageAI::maleSkin).Required();
    type.Field("femaleSkin", &HostageAI::femaleSkin).Required();
    type.Field("mySex", &HostageAI::mySex);
    type.Field("state", &HostageAI::state);
    type.Field("myQueueIndex", &HostageAI::myQueueIndex);
    type.Rule(&HostageAI::CheckAuthoring);
}

void HostageAI::CheckAuthoring(Complaints& complaints) const
{
    if (initialState == HostageState::Locked && !cageBreaker) {
        complaints.push_back("a locked hostage needs the cage that it is freed from");
    }
    if (freeDelay < 0 || lookTransitionTime <= 0) {
        complaints.push_back("freeDelay may not be below 0, nor lookTransitionTime 0 or below");
    }
    // OnWake, UpdateLook and Death use the aimer without testing for it, so it has to exist.
    if (!skinHost->Aimer()) {
        complaints.push_back("a hostage's skin host needs an aimer, with which it looks at the hero");
    }
}

Vec3 HostageAI::Position() const
{
    return GetTransform().Position();
}

Ref<Transform> HostageAI::HitBone() const
{
    // Without a bone to aim at, the hostage's own transform stands in.
    const Ref<RigidBody> bone = skinHost->HitBone();
    return bone ? Ref<Transform>(bone->GetTransform()) : Ref<Transform>(GetTransform());
}

void HostageAI::GetHit(HitType /*hitType*/, Ref<Component> /*source*/, float damage, Vec3 killImpulse)
{
    damageable->DoDamage(damage, -killImpulse, killImpulse);
}

bool HostageAI::Died() const
{
    return damageable->Died();
}

void HostageAI::OnWake()
{
    skinHost->Aimer()->SetEnabled(false);
    agent->SetEnabled(false);
    // Comes after the agent is switched off, because starting in Free switches it on again.
    SetState(initialState);
    damageable->EventDeath.Add(this, [this] { Death(true); });
}

void HostageAI::OnStart()
{
    player = GameConnector::Player();
    if (const Ref<PlayerTargetUnit> hero = GameConnector::PlayerUnit()) {
        hero->EventDeath.Add(this, [this] { role = UnitRole::None; });
    }
    queueCalculator = QueuePositionsCalculator::Instance();
    levelEndNode = LevelEndNode::Instance();
    // Takes the first set of places that belongs to an end elevator. If there is none,
    // elevatorPositions stays null and GoInsideElevator halts the hostage without sending it in.
    for (const Ref<HostagesElevatorPositions>& places : Scenes::FindAll<HostagesElevatorPositions>()) {
        if (places->IsElevatorEnd()) {
            elevatorPositions = places;
            break;
        }
    }
    if (levelEndNode) {
        levelEndNode->eventEnter.Add(this, &HostageAI::GoInsideElevator);
    }
    if (mySex == Sex::Unassigned) {
        SetRandomSex();
    }
}

void HostageAI::SetState(HostageState newState)
{
    // Asking for the present state does nothing, so a second Follow routine cannot start on top of
    // the first.
    if (newState == state) {
        return;
    }
    switch (newState) {
    case HostageState::Locked:
        break;
    case HostageState::Arrived:
        animator->SetTrigger(ANIM_RELEASE);
        break;
    case HostageState::Free:
        agent->SetEnabled(true);
        role = UnitRole::Hostage;
        StartRoutine(Follow());
        break;
    }
    state = newState;
}

void HostageAI::OnFrame()
{
    UpdateLook();
    switch (state) {
    case HostageState::Locked:
        // Holds on every frame that the hero stays near, since the state remains Locked until
        // freeDelay is over; FreeUp ignores the repeats.
        if (player && Distance(player->GetTransform().Position(), Position()) < freeRadius) {
            FreeUp();
        }
        break;
    case HostageState::Free:
        if (pullMotionActivated) {
            // Covers a share of the remaining gap: at 60 frames a second 1.5 / 60 = 0.025, so 0.1
            // m of a 4 m gap. It slows as the place comes near.
            GetTransform().Move((targetPosition - Position()) * Time::Delta() * kPull);
        }
        break;
    case HostageState::Arrived:
        // One that has arrived stands still until the queue has a place for its index.
        if (queueCalculator && queueCalculator->HasQueuePosition(myQueueIndex)) {
            SetState(HostageState::Free);
        }
        break;
    }
}

void HostageAI::UpdateLook()
{
    const Ref<AimSolver> aimer = skinHost->Aimer();
    if (!player) {
        return;
    }
    const Vec3 toPlayer = player->GetTransform().Position() - Position();
    const Vec3 flat{toPlayer.x, 0, toPlayer.z};
    const Vec3 front = GetTransform().Forward();
    // The angle is taken between flattened directions, so a hero above or below does not spoil it,
    // while the distance counts height as well.
    Look(Angle(flat, Vec3(front.x, 0, front.z)) < kLookAngle && Length(toPlayer) < lookRadius);
    if (looking) {
        // The timer doubles as the weight. With a lookTransitionTime of 1 the head takes 1 s to
        // turn fully to the hero and 0.5 s to turn back.
        lookTimer = std::min(lookTimer + Time::Delta(), lookTransitionTime);
    } else {
        lookTimer -= Time::Delta() * kLookFadeOut;
        if (lookTimer < 0) {
            lookTimer = 0;
            // The aimer is switched off only once the weight has run down, so the head eases back
            // instead of snapping.
            aimer->SetEnabled(false);
        }
    }
    aimer->SetWeight(lookTimer / lookTransitionTime);
}

void HostageAI::Look(bool enable)
{
    // Only a change gets through; otherwise the timer would be reset every frame and the weight
    // would never build up.
    if (looking == enable) {
        return;
    }
    looking = enable;
    if (enable) {
        const Ref<AimSolver> aimer = skinHost->Aimer();
        lookTimer = 0;
        aimer->SetEnabled(true);
        if (const Ref<PlayerTargetUnit> hero = GameConnector::PlayerUnit()) {
            aimer->SetTarget(hero->HitBone());
        }
    }
}

void HostageAI::FreeUp()
{
    // The timer also marks that freeing has begun, so the effect, the sound and the cage are set
    // off once.
    if (freeTimer) {
        return;
    }
    PlayDetached(releaseEffect);
    AudioManager::PlayAtPosition(onUnlock, Position());
    animator->SetTrigger(ANIM_RELEASE);
    if (cageBreaker) {
        cageBreaker->BreakOpen(freeDelay);
    }
    freeTimer = SingletonTimer::AddTimer(freeDelay, [this] {
        // Shot while the cage still opened: a body follows nobody.
        if (Died()) {
            return;
        }
        // The state changes before the event, so whoever hears EventTake finds the hostage already
        // free.
        SetState(HostageState::Free);
        EventTake.Raise(this);
    });
}

void HostageAI::PlayDetached(Ref<ParticleSystem>& effect)
{
    if (!effect) {
        return;
    }
    // Detached so that the effect stays where it was started while the hostage moves on. It is
    // destroyed after kEffectLife.
    effect->GetTransform().SetParent(nullptr);
    effect->Play();
    Destroy(effect->GetObject(), kEffectLife);
}

Routine HostageAI::Follow()
{
    // Waiting a frame first lets SetState finish and EventTake be heard before the first step.
    co_await NextFrame();
    while (IsEnabled()) {
        FollowStep();
        co_await NextFrame();
    }
}

void HostageAI::FollowStep()
{
    // Cleared first, so that neither an early return nor the far and near cases below leave the
    // pull on from the last frame.
    pullMotionActivated = false;
    if (!queueCalculator || !player) {
        return;
    }
    targetPosition = queueCalculator->GetQueuePosition(myQueueIndex);
    const float distance = Distance(Position(), targetPosition);
    // Too far behind, it gives up agent and collider, and OnAfterFrame carries it straight towards
    // its place through whatever is between. Both come back once it is within the distance.
    isFar = distance > distanceToIgnoreObstacles;
    agent->SetEnabled(!isFar);
    myCollider->SetEnabled(!isFar);

    const float heroSpeed = playerSpeedK.Value();
    // With a runDistance of 2, it sets off at 2 m behind a running hero but at 1 m when the hero
    // is below half speed, so it closes up as he slows.
    const float threshold = heroSpeed < kSlowHero ? runDistance * 0.5f : runDistance;
    if (isFar) {
        SetAnimationRunSpeedWithoutStop(1);
    } else if (distance > threshold) {
        agent->SetDestination(targetPosition);
        SetAnimationRunSpeedWithoutStop(heroSpeed);
        pullMotionActivated = true;
    } else {
        agent->ClearPath();
        // At its place it still runs on the spot while the hero moves, and stops only when he
        // nearly does.
        SetAnimationRunSpeed(heroSpeed);
        const Vec3 toPlayer = player->GetTransform().Position() - Position();
        // Directly above or below the hero there is no heading to take, so it keeps the one it
        // has.
        if (const Vec3 flat{toPlayer.x, 0, toPlayer.z}; Length(flat) > 0) {
            GetTransform().SetForward(flat);
        }
    }
}

void HostageAI::OnAfterFrame()
{
    // If no navigation mesh lies near the target, it waits where it is rather than being carried
    // off the walkable ground.
    if (isFar && Navigation::NearestPoint(targetPosition, kNavSearch)) {
        // Another share of the gap: with a speed of 3 at 60 frames a second, 5% of it each frame.
        GetTransform().SetPosition(Lerp(Position(), targetPosition, Time::Delta() * speed));
        GetTransform().LookAt(targetPosition);
    }
}

void HostageAI::SetAnimationRunSpeed(float runSpeed)
{
    if (runSpeed < kStandStill) {
        animator->SetBool(ANIM_RUN_B, false);
        // Standing must not inherit the pace of the last run.
        animator->SetSpeed(1);
    } else {
        SetAnimationRunSpeedWithoutStop(runSpeed);
    }
}

void HostageAI::SetAnimationRunSpeedWithoutStop(float runSpeed)
{
    animator->SetBool(ANIM_RUN_B, true);
    // The root lifts low speeds: a quarter of a run plays at half pace. At 0.01 it would give 0.1,
    // which is raised to 0.2 so that the legs keep moving while it catches up.
    animator->SetSpeed(std::max(std::sqrt(runSpeed), kLeastAnimSpeed));
}

void HostageAI::GoInsideElevator()
{
    // Only a hostage that follows is taken along; one still locked or waiting for a place stays.
    if (Died() || state != HostageState::Free) {
        return;
    }
    // The routine has to end before the collider and the agent are switched off, as FollowStep
    // would switch them on again.
    StopRoutines();
    SetEnabled(false);
    myCollider->SetEnabled(false);
    agent->SetEnabled(false);
    skinHost->Aimer()->SetEnabled(false);
    // The exit moves it from here on; without its collider it would otherwise drop through the floor while it waits.
    rigidBody->SetKinematic(true);
    isFar = false;
    SetAnimationRunSpeed(0);

    const bool helicopter = bool(levelEndNode.As<HelicopterResque>());
    if (helicopter) {
        rigidBody->SetRotationLocked(false);
        // Only this exit leads to BoardHelicopter. The handler is added before TakeUnitInside
        // starts the walk in.
        eventEntered.Add(this, &HostageAI::BoardHelicopter);
    }
    if (!elevatorPositions) {
        return;
    }
    const auto [local, yaw] = elevatorPositions->GetDestinationPlacement(myQueueIndex);
    // The place in the queue staggers them: with a delay of 0.5 s, index 0 waits 0.5 s and index 2
    // waits 1.5 s.
    const float delay = (helicopter ? helicopterEnterDelay : elevatorEnterDelay) * static_cast<float>(myQueueIndex + 1);
    levelEndNode->TakeUnitInside(this, local, yaw, elevatorPositions->AdditionalPoint(), kWalkInSpeedUp, delay);
}

void HostageAI::BoardHelicopter()
{
    // A second call must not pay out the money again.
    if (std::exchange(gone, true)) {
        return;
    }
    PlayDetached(endEffect);
    AudioManager::PlayAtPosition(onExit, Position());
    SingletonTimer::AddTimer(disappearOnEndDelay, [this] {
        // Dropped before the move, or the money would fall at kFarAway.
        moneyDrop.DropMoney(Position());
        GetTransform().SetPosition(kFarAway);
        // Stops the hostage as death does, but raises no EventDeath, because it was rescued.
        Death(false);
        if (endEffect) {
            endEffect->Stop();
        }
    });
}

void HostageAI::Death(bool withEvent)
{
    SetEnabled(false);
    skinHost->Aimer()->SetEnabled(false);
    agent->SetEnabled(false);
    StopRoutines();
    if (withEvent) {
        EventDeath.Raise(this);
    }
}

void HostageAI::SetRandomSex()
{
    SetSex(Random::Value() < kFemaleShare ? Sex::Female : Sex::Male);
}

void HostageAI::SetSex(Sex newSex)
{
    if (newSex == mySex) {
        return;
    }
    // Going from Unassigned to Male records the sex and leaves the skin as it is; the male skin is
    // put on only in place of the female one.
    if (newSex == Sex::Female) {
        femaleSkin->SetSkinTo(skinHost);
    } else if (newSex == Sex::Male && mySex == Sex::Female) {
        maleSkin->SetSkinTo(skinHost);
    }
    mySex = newSex;
}

}  // namespace nightjar
