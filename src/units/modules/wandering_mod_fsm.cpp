/*
 * Runs a guard's investigation as a state machine: he turns to a place, stares, walks there,
 * waits, then searches on or goes back to his post and his old heading. Noises, alarms, bodies and
 * panic all name their place through TargetTo. Act runs two clocks, `wanderingTimer` for the
 * present state and `alertedTimer` for the whole search, and changes state through
 * TransitWanderingState, whose Enter methods set legs, animation and the next time. `wandering`
 * tells that he has left his duty; TargetTo notes the post only while it is false, so those who
 * open an investigation set it after that call.
 */
#include "units/modules/wandering_mod_fsm.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/math/ray.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "foundation/debug_draw/wire_shapes.h"
#include "foundation/math/geometry.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "units/body/body_ping.h"
#include "units/body/enemy_ragdoll.h"
#include "units/enemies/enemy_fsm.h"
#include "units/enemies/yaw.h"
#include "units/model/enemy_collection.h"
#include "units/perception/alert_enabler.h"
#include "units/targeting/cone_targeting_fsm.h"

namespace nightjar {
namespace {

constexpr std::string_view kRunning = "Running";
constexpr std::string_view kInPanic = "InPanic";

constexpr float kShortestHearingRange = 0.5f;  // one of this or less is deaf
constexpr float kBackAtPost = 0.2f;            // metres

constexpr float kCorpseSearchReach = 4;  // vision distances: a ragdoll may lie far from its root
constexpr float kEyeHeight = 1;
constexpr float kCorpseRayShare = 0.95f;  // stops short, in case the body leans on a wall

constexpr int kSearchSamples = 16;
constexpr float kLeastSampleOffset = 5;  // metres from a sample to the walkable point nearest to it
constexpr float kMostSampleOffset = 17;
constexpr float kChanceToSkipAwayFromHero = 0.5f;

constexpr float kPanicSpeedK = 2;
constexpr float kPanicAngularSpeedK = 5;
constexpr float kPanicAccelerationK = 4;
constexpr float kPanicWaitTime = 1000;
constexpr float kPanicSearchTime = 10000;

Vec3 PositionOf(Ref<RigidBody> bone)
{
    return bone->GetTransform().Position();
}

}  // namespace

NIGHTJAR_CLASS(WanderingModFSM);

void WanderingModFSM::Describe(Type<WanderingModFSM>& type)
{
    type.Extends<HearAlertMarkerModFSM>();
    type.Field("wallsMask", &WanderingModFSM::wallsMask);
    type.Field("canHear", &WanderingModFSM::canHear);
    type.Field("hearingRange", &WanderingModFSM::hearingRangeBase);
    type.Field("wanderingState", &WanderingModFSM::wanderingState);
    type.Field("enemyRotationDuration", &WanderingModFSM::enemyRotationDuration).Required();
    type.Field("alerted", &WanderingModFSM::alerted);
    type.Rule(&WanderingModFSM::CheckAuthoring);
}

void WanderingModFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<Animator>() || !Get<RigidBody>() || !Get<NavAgent>()) {
        complaints.push_back("an investigation needs an Animator, a RigidBody and a NavAgent on its object");
    }
}

void WanderingModFSM::OnStart()
{
    HearAlertMarkerModFSM::OnStart();
    animator = Get<Animator>();
    rb = Get<RigidBody>();
    targeting = Get<TargetingModFSM>();
}

void WanderingModFSM::OnFrame()
{
    // In panic he drives his own states from here. Interrupt does not clear `atPanic`.
    if (atPanic) {
        Act(Time::Delta());
    }
    if (canHear && DebugLines::AreShown()) {
        WireShapes::DrawSphere(GetTransform().Position(), hearingRange, Color::Yellow);
    }
}

void WanderingModFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<WanderingModData>(row, *this);
    // The addition is only for those who hear at all: a base of 10 and an addition of 3 make 13,
    // while a base of 0.5 gets nothing.
    if (data && canHear && hearingRangeBase > kShortestHearingRange) {
        hearingRange = hearingRangeBase + data->hearingRangeAdditional;
    }
}

void WanderingModFSM::Interrupt()
{
    HearAlertMarkerModFSM::Interrupt();
    agent->SetEnabled(false);
    // The body has not been reported yet, so forgetting it lets CheckCorpses find it again.
    seenCorpse = nullptr;
    interrupted = true;
    wandering = false;
    alerted = false;
}

void WanderingModFSM::Disable()
{
    agent->SetEnabled(false);
    HearAlertMarkerModFSM::Disable();
}

void WanderingModFSM::Act(float delta)
{
    using enum WanderingState;
    if (std::exchange(interrupted, false)) {
        // Interrupt stopped the agent whatever the state was. Only the two walking states need it
        // back, and without it IsWithin would not let them end.
        agent->SetEnabled(wanderingState == Move || wanderingState == Return);
    }
    wanderingTimer -= delta;
    alertedTimer -= delta;
    const bool timeIsUp = wanderingTimer < 0;

    switch (wanderingState) {
    case Rotate:
        if (timeIsUp) {
            TransitWanderingState(Watch);
        }
        return;
    case Watch:
        if (timeIsUp) {
            TransitWanderingState(data->noFollow ? ReturnRotate : Move);
        }
        return;
    case Move:
        if (IsWithin(data->distanceToCome + rndDist)) {
            TransitWanderingState(Wait);
        }
        // Tested even if he has just arrived, so when both happen in one act the end of the search
        // wins and he goes home.
        if (alertedTimer < 0) {
            TransitWanderingState(Return);
        }
        return;
    case Wait:
        if (timeIsUp) {
            EndWait();
        }
        return;
    case Return:
        if (IsWithin(kBackAtPost)) {
            TransitWanderingState(ReturnRotate);
        }
        return;
    case ReturnRotate:
        if (timeIsUp) {
            wandering = false;
        }
        return;
    }
    throw Fault("wanderingState is out of range");
}

bool WanderingModFSM::IsWithin(float distanceLeft) const
{
    // A stopped agent counts as not there yet, so its remaining distance is not relied on.
    return agent->IsEnabled() && agent->RemainingDistance() < distanceLeft;
}

void WanderingModFSM::EndWait()
{
    // From here on an alarm may direct him again; until now the noise that he heard himself came
    // first.
    heardPlayer = false;
    if (alertedTimer < 0) {
        TransitWanderingState(WanderingState::Return);
    } else {
        SetNewAlertTarget(GetTransform().Position());
    }
}

void WanderingModFSM::TargetTo(Vec3 pos)
{
    // A second noise in mid-search must not make the place where he is searching his post. The yaw
    // comes from the movement module, which may know better than his present one, as when he was
    // halfway through a turn.
    if (!wandering) {
        prevPos = GetTransform().Position();
        prevAng = Get<MovementModFSM>()->GetPrevAng();
    }
    heardPos = pos;
    TransitWanderingState(WanderingState::Rotate);
    // A patrol moves him by this velocity, and he would slide on while turning.
    rb->SetVelocity({});
}

void WanderingModFSM::TransitWanderingState(WanderingState newState)
{
    switch (newState) {
    case WanderingState::Rotate:
        EnterRotate();
        break;
    case WanderingState::Watch:
        EnterWatch();
        break;
    case WanderingState::Move:
        EnterMove();
        break;
    case WanderingState::Wait:
        EnterWait();
        break;
    case WanderingState::Return:
        EnterReturn();
        break;
    case WanderingState::ReturnRotate:
        EnterReturnRotate();
        break;
    default:
        throw Fault("newState is out of range");
    }
    wanderingState = newState;  // last, since the alarm that he raises on entering Move comes back to him as Rotate
}

void WanderingModFSM::EnterRotate()
{
    Transform& transform = GetTransform();
    StandStill();
    heardTarAng = Yaw::Of(heardPos - transform.Position());
    // The same time serves the state and the tween below, so Watch begins as the turn ends.
    wanderingTimer = enemyRotationDuration->GetRotationDuration(
        Yaw::TurnNeeded(transform, heardTarAng), data->heardRotationSpeed, heardFirstRotationSpeedK, atPanic);
    Tweens::Kill(&transform);
    transform.TweenRotation(Yaw::Rotation(heardTarAng), wanderingTimer);
    animator->SetRootMotion(false);
    animator->SetTrigger(ANIMATOR_IDLE);
}

void WanderingModFSM::EnterWatch()
{
    // One who has found a body stares for the time before the alarm, others for the time before
    // the walk. In panic it is 0, and the next act moves him on.
    const float watchTime = alertSource ? data->timeToAlertOthers : data->heardWatchTime;
    wanderingTimer = atPanic ? 0 : watchTime;
}

void WanderingModFSM::EnterMove()
{
    // The alarm must go first. It can come back to him through Alert, which changes `heardPos` and
    // stops the agent; WalkTo then starts the agent again, towards the place that the alarm left.
    if (alertSource) {
        TransitAlert();
    }
    WalkTo(heardPos);
    animator->SetBool(kRunning, true);
    // Rolled anew for each walk: with a `distanceToCome` of 2, a `distanceRnd` of 1.5 and a roll
    // of 0.4 he stops at 2.6 metres.
    rndDist = Random::Value() * data->distanceRnd;
    if (atPanic) {
        // WalkTo has just set the speed from the row, so an `agentSpeed` of 3 gives 6 on every
        // walk.
        agent->SetSpeed(agent->Speed() * kPanicSpeedK);
        agent->SetAngularSpeed(agent->AngularSpeed() * kPanicAngularSpeedK);
        agent->SetAcceleration(agent->Acceleration() * kPanicAccelerationK);
    }
}

void WanderingModFSM::EnterWait()
{
    StandStill();
    wanderingTimer = atPanic ? kPanicWaitTime : data->heardWaitTime;
}

void WanderingModFSM::EnterReturn()
{
    WalkTo(prevPos);
    rndDist = 0;
    if (alertedTimer < 0) {
        HideQuestionMark();
    }
}

void WanderingModFSM::EnterReturnRotate()
{
    StandStill();
    // A half turn at 90 degrees a second takes two seconds, for the state and the tween alike.
    // With `noFollow` he comes here straight from Watch, without having walked.
    wanderingTimer = Yaw::TurnNeeded(GetTransform(), prevAng) / data->heardRotationSpeed;
    GetTransform().TweenRotation(Yaw::Rotation(prevAng), wanderingTimer);
}

void WanderingModFSM::WalkTo(Vec3 destination)
{
    animator->SetBool(ANIMATOR_WALKING, true);
    agent->SetEnabled(true);
    agent->SetSpeed(data->agentSpeed);
    agent->SetAngularSpeed(data->agentRotationSpeed);
    agent->SetDestination(destination);
}

void WanderingModFSM::StandStill()
{
    agent->SetEnabled(false);
    animator->SetBool(ANIMATOR_WALKING, false);
}

// Picks the next place to search: a random point about `basis`, moved to walkable ground, by
// preference on the hero's side.
void WanderingModFSM::SetNewAlertTarget(Vec3 basis)
{
    const Vec3 position = GetTransform().Position();
    const Vec3 toHero = WithY(GameConnector::Player()->GetTransform().Position() - position, 0);
    const auto isWanted = [&](Vec3 sample, const NavPoint& found) {
        if (found.distance < kLeastSampleOffset || found.distance > kMostSampleOffset) {
            return false;
        }
        // A sample on the hero's side passes, one on the far side only half the time. As `toHero`
        // has no height, being above or below makes no difference.
        return Dot(toHero, sample - position) >= 0 || Random::Value() >= kChanceToSkipAwayFromHero;
    };

    std::optional<NavPoint> found;
    for (int i = 1; i <= kSearchSamples; ++i) {
        const Vec3 sample = basis + Random::InsideUnitSphere() * walkRadius;
        found = Navigation::NearestPoint(sample, walkRadius);
        if (found && isWanted(sample, *found)) {
            break;
        }
    }
    // When all the samples are refused, the last one's point is used all the same; if that sample
    // found no ground, he gets his own position.
    TargetTo(found ? found->position : position);
}

bool WanderingModFSM::CanHear(Vec3 noisePos) const
{
    return canHear && IsEnabled() && Distance(GetTransform().Position(), noisePos) < hearingRange;
}

// The distance is not tested here; that is what CanHear answers.
void WanderingModFSM::Hear(Vec3 noisePos)
{
    if (!canHear || !IsEnabled()) {
        return;
    }
    // Even a noise that does not redirect him below prolongs the search.
    alertedTimer = data->hearWanderTime;
    // The first noise, or the first after an alarm, takes him over in any state. Later ones
    // redirect him only while he walks to a place or waits there, so a run of noises can't keep
    // him turning on the spot.
    if (alerted || !wandering) {
        TargetTo(noisePos);
        wandering = true;
        alerted = false;
        heardPlayer = true;
        ShowQuestionMark(false);
        AudioManager::PlayAtPosition(AudioPlace::Enemy_Spot, GetTransform().Position());
    } else if (wanderingState == WanderingState::Move || wanderingState == WanderingState::Wait) {
        TargetTo(noisePos);
    }
}

void WanderingModFSM::Alert(Vec3 position, bool /*retranslation*/)
{
    if (!IsEnabled()) {
        return;
    }
    const bool isTurning = wanderingState == WanderingState::Rotate || wanderingState == WanderingState::ReturnRotate;
    // A noise of his own outranks an alarm, unless he is still turning. Without one he ends up
    // heading for a random point near himself, as SetNewAlertTarget replaces the place given here.
    if (!heardPlayer || isTurning) {
        TargetTo(position);
    }
    wandering = true;
    if (!heardPlayer) {
        SetNewAlertTarget(GetTransform().Position());
    }
    // The stare at a body is over once the alarm has come round, so he may look for bodies and
    // raise alarms again.
    alertSource = false;
    alerted = true;
    alertedTimer = AlertEnabler::Instance()->AlertTime();
    ShowQuestionMark(true);
}

bool WanderingModFSM::CheckCorpses()
{
    // One body at a time: while one is being stared at or is still to be reported, no other is
    // looked for.
    if (!IsEnabled() || !targeting || !data->canSeeCorpse || alertSource || seenCorpse) {
        return false;
    }
    const List<Ref<EnemyFSM>> nearby = EnemyCollection::Instance()->GetEnemies(
        GetTransform().Position(), targeting->GetDistance() * kCorpseSearchReach, false, false);
    // The cheap test comes first, so rays are cast only for bodies that nobody has reported.
    const auto found = std::ranges::find_if(
        nearby, [this](const Ref<EnemyFSM>& enemy) { return IsUnreportedCorpse(enemy) && IsCorpseVisible(*enemy); });
    if (found == nearby.end()) {
        return false;
    }

    seenCorpse = *found;
    const EnemySkinHost& skin = *seenCorpse->GetSkinHost();
    // He heads for the midpoint between root and hit bone, which follows the ragdoll and not the
    // object's own place.
    AlertSource(Lerp(PositionOf(skin.RootBone()), PositionOf(skin.HitBone()), 0.5f));
    if (const Ref<BodyPing> ping = seenCorpse->Get<BodyPing>()) {
        ping->PingBody();
    }
    return true;
}

bool WanderingModFSM::IsUnreportedCorpse(Ref<EnemyFSM> enemy)
{
    if (enemy->IsEnabled() || !enemy->GetDamageable()->Died() || EnemyCollection::Instance()->IsBodySeen(enemy)) {
        return false;
    }
    const Ref<EnemyRagdoll> ragdoll = enemy->Get<EnemyRagdoll>();
    return ragdoll && !ragdoll->HideBody();
}

bool WanderingModFSM::IsCorpseVisible(const EnemyFSM& corpse) const
{
    // Only a guard with cone targeting notices bodies, because the test needs a vision angle.
    const auto cone = targeting.As<ConeTargetingFSM>();
    if (!cone) {
        return false;
    }
    const Vec3 eye = GetTransform().Position() + kUp * kEyeHeight;
    const auto sees = [&](Ref<RigidBody> bone) {
        const Vec3 offset = PositionOf(bone) - eye;
        return Helper::InConeXZ(offset, cone->GetDistance() * visionDistanceReduction,
                                cone->VisionAngle() * visionAngleReduction, GetTransform().Forward()) &&
               !Physics::CastRay(Ray(eye, offset), Length(offset) * kCorpseRayShare, wallsMask);
    };
    // Either bone will do, so a body half behind a corner is still noticed.
    return sees(corpse.GetSkinHost()->HitBone()) || sees(corpse.GetSkinHost()->RootBone());
}

void WanderingModFSM::AlertSource(Vec3 pos)
{
    if (!IsEnabled() || alertSource) {
        return;
    }
    TargetTo(pos);
    // Holds until Alert clears it. Till then it selects the longer stare and makes EnterMove raise
    // the alarm.
    alertSource = true;
    wandering = true;
    AudioManager::PlayAtPosition(AudioPlace::Enemy_Spot, GetTransform().Position());
    ShowQuestionMark(true);
}

void WanderingModFSM::TransitAlert()
{
    if (seenCorpse) {
        // Entered as seen before the alarm goes out, so that guards who are roused by it do not
        // report the same body. The exchange empties `seenCorpse` for the next find.
        EnemyCollection::Instance()->AddToBodySeen(std::exchange(seenCorpse, nullptr));
    }
    AlertEnabler::Instance()->Alert(GetTransform().Position());
}

void WanderingModFSM::Panic(float lookupRad)
{
    if (!IsEnabled()) {
        return;
    }
    // Set before TargetTo, which uses it at once to time the turn.
    atPanic = true;
    if (const Ref<EnemyFSM> comrade = NearestComrade(lookupRad)) {
        TargetTo(comrade->Position());
    } else {
        // With no comrade in reach he makes for somewhere behind him: a `lookupRad` of 20 puts the
        // middle of the search ten metres back.
        SetNewAlertTarget(GetTransform().Position() - GetTransform().Forward() * (lookupRad / 2));
    }
    wandering = true;
    alerted = false;
    alertedTimer = kPanicSearchTime;
    SetPanicAnimation();
    ShowQuestionMark(true);
}

Ref<EnemyFSM> WanderingModFSM::NearestComrade(float radius) const
{
    const Vec3 position = GetTransform().Position();
    List<Ref<EnemyFSM>> others = EnemyCollection::Instance()->GetEnemies(position, radius, false, true);
    // He is in the collection himself, and at distance 0 he would be his own nearest comrade.
    others.Remove(Get<EnemyFSM>());
    const auto distanceTo = [position](const Ref<EnemyFSM>& other) { return Distance(position, other->Position()); };
    // The minimum of an empty range is undefined, so being alone is answered first, with an empty
    // reference.
    return others.empty() ? Ref<EnemyFSM>() : std::ranges::min(others, {}, distanceTo);
}

void WanderingModFSM::SetPanicAnimation()
{
    animator->SetTrigger(kInPanic);
}

}  // namespace nightjar
