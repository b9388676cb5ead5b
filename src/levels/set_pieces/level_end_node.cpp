/*
 * Decides when the hero may leave, and walks units into the exit. TryEnter lets him through once,
 * if the exit is active and no hit is under way; otherwise an inactive exit shows its reason from
 * time to time. TakeUnitInside records a unit and lays out its whole walk in advance as one tween
 * sequence, whose steps raise the unit's events. Derived exits hang their doors, cameras and
 * departures on those events in SetupAfterEnterEvent.
 */
#include "levels/set_pieces/level_end_node.h"

#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/sequence.h"
#include "foundation/debug_draw/wire_shapes.h"
#include "foundation/logging/dlog.h"
#include "levels/camera/camera_controller2.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "ui/hud/ui_game_menu.h"
#include "ui/shell/ui_connector.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr float kAttackGrace = 1;
constexpr float kTurnTime = 0.2f;
constexpr float kLastTurnTime = 0.4f;
constexpr float kCameraOutSpeed = 0.03f;
constexpr float kMarkSize = 0.5f;

// Speeds of the run animation.
constexpr float kStand = 0;
constexpr float kJog = 0.8f;
constexpr float kRun = 1;

Quat Facing(Vec3 way)
{
    // Turns an angle counted from x into a yaw counted from z: a way along +z gives 90 - 90 = 0,
    // and one along +x gives 90 - 0 = 90. Height plays no part, so units stay upright.
    return FromEuler(0, 90 - std::atan2(way.z, way.x) * kRadToDeg, 0);
}

/// Lays a unit's legs and turns end to end.
class Walk {
public:
    Walk(Ref<IEnterEndNode> unit, float speedUp, float delay)
        : unit(unit),
          body(unit.As<Component>()->GetTransform()),
          at(body.Position()),
          speedUp(speedUp),
          sequence(Sequence::Create(unit.As<Component>().Get()).AppendPause(delay))
    {}

    Tween GoTo(Vec3 point, float speed)
    {
        // The legs are planned before any of them runs, so the start is the end of the leg before,
        // not the body's present place. Six metres at speed 3 with speedUp 2 take 6 / 3 / 2 = 1
        // second.
        const float seconds = Distance(std::exchange(at, point), point) / speed / speedUp;
        return Append(body.TweenPosition(point, seconds)).OnComplete(Pace(kStand));
    }

    Tween TurnTowards(Vec3 point) { return Turn(Facing(point - at), kTurnTime).OnComplete(Pace(kJog)); }
    Tween Turn(Quat rotation, float seconds) { return Append(body.TweenRotation(rotation, seconds / speedUp)); }

    Tween::Callback Pace(float speed) const
    {
        // Holds its own reference to the unit, because the Walk is gone long before the callback
        // runs.
        return [unit = unit, speed] { unit->SetAnimationRunSpeed(speed); };
    }

private:
    Tween Append(const Tween& tween)
    {
        // Linear, so that the unit keeps an even pace along a leg, in step with its run animation.
        sequence.Append(tween.SetEase(Ease::Linear));
        return tween;
    }

    Ref<IEnterEndNode> unit;
    Transform& body;
    Vec3 at;
    float speedUp;
    Sequence sequence;
};

}  // namespace

void LevelEndNode::Describe(Type<LevelEndNode>& type)
{
    type.Field("charPos0Speed", &LevelEndNode::charPos0Speed);
    type.Field("charPos1Speed", &LevelEndNode::charPos1Speed);
    type.Field("relativeCharPos0", &LevelEndNode::relativeCharPos0);
    type.Field("relativeCharPos1", &LevelEndNode::relativeCharPos1);
    type.Field("arrows", &LevelEndNode::arrows);
    type.Field("arrowsNegativeMaterial", &LevelEndNode::arrowsNegativeMaterial);
    type.Field("activated", &LevelEndNode::activated);
    type.Field("gone", &LevelEndNode::gone);
    type.Field("ManualRise", &LevelEndNode::ManualRise);
    type.Rule(&LevelEndNode::CheckAuthoring);
}

void LevelEndNode::CheckAuthoring(Complaints& complaints) const
{
    if (const Ref<Collider> trigger = Get<Collider>(); !trigger || !trigger->IsTrigger()) {
        complaints.push_back("an exit needs a trigger collider, or the level never ends");
    }
    // GoTo divides by these speeds.
    if (charPos0Speed <= 0 || charPos1Speed <= 0) {
        complaints.push_back("both walking speeds must be above 0");
    }
    if (!arrows.empty() && !arrowsNegativeMaterial) {
        complaints.push_back("the arrows need an arrowsNegativeMaterial");
    }
}

void LevelEndNode::OnWake()
{
    // Before any start step, in which a game mode may close the exit and so repaint them.
    if (!arrows.empty()) {
        // The first arrow speaks for all: every arrow gets its material when the exit opens again.
        arrowsPositiveMaterial = arrows.front()->GetMaterial();
    }
}

void LevelEndNode::OnStart()
{
    const Ref<EnemyCollection> enemies = EnemyCollection::Instance();
    enemies->EventPreHit.Add(this, &LevelEndNode::OnPreHit);
    enemies->EventEnemyKill.Add(this, &LevelEndNode::OnKill);
}

void LevelEndNode::OnFrame()
{
    // Runs down all the time; TryEnter may show its message again once this is below 0.
    setupFailedTimer -= Time::Delta();
    if (DebugLines::AreShown()) {
        DrawPlaces();
    }
}

void LevelEndNode::DrawPlaces() const
{
    DrawPlace(relativeCharPos0, Color::White);
    DrawPlace(relativeCharPos1, Color::White);
}

void LevelEndNode::DrawPlace(Vec3 offset, Color color) const
{
    WireShapes::DrawBox(GetTransform().Position() + offset, Vec3(kMarkSize), color);
}

void LevelEndNode::OnPreHit()
{
    hitting = true;
    // The old timer must go, or it would end the new hit's grace too early: hits at 0 and 0.6 s
    // hold the exit until 1.6 s.
    hittingDisableTimer.Disable();
    hittingDisableTimer = SingletonTimer::AddTimer(kAttackGrace, [this] { hitting = false; });
}

void LevelEndNode::OnKill()
{
    // A kill ends the hit, so the hero need not wait out the grace.
    hitting = false;
    hittingDisableTimer.Disable();
}

void LevelEndNode::Activate(bool active, const std::string& problem)
{
    if (!active) {
        // Stored even if the exit is already closed, so the message gives the latest reason.
        deactivatedText = problem;
    }
    if (active != activated) {
        // A change of state cuts the wait short: the next frame takes the timer below 0, and a new
        // reason can be shown.
        setupFailedTimer = 0;
        activated = active;
        UpdateActivity();
    }
}

void LevelEndNode::UpdateActivity()
{
    for (const Ref<Renderer>& arrow : arrows) {
        arrow->SetMaterial(activated ? arrowsPositiveMaterial : arrowsNegativeMaterial);
        arrow->GetTransform().SetEuler(WithY(arrow->GetTransform().Euler(), activated ? 0 : 180));
    }
}

void LevelEndNode::TryEnter(const Collider& other)
{
    const Ref<Character> hero = GameConnector::Player();
    // Only the hero's own object sets the exit off; other units that touch it are ignored.
    if (!IsEnabled() || gone || !hero || &other.GetObject() != &hero->GetObject()) {
        return;
    }
    // An active exit during a hit matches neither branch, so nothing happens and no message is
    // shown.
    if (activated && !hitting) {
        gone = true;
        // The users must be in the list when this returns, since the sort and the derived class's
        // setup come straight after. Delays of 0.5, 0 and 0.5 become 0, 0.5, 0.5, with the equal
        // ones left in the order they were added.
        eventEnter.Raise();
        std::ranges::stable_sort(users, {}, &EndNodeUser::delay);
        SetupAfterEnterEvent();
    } else if (!activated && setupFailedTimer < 0) {
        setupFailedTimer = setupFailedTime;
        SetupOnFailedEnter(deactivatedText);
    }
}

void LevelEndNode::SetupOnFailedEnter(const std::string& problem)
{
    UIConnector::GetGameMenu()->SetFlyingMessage(Vec3(0), problem);
}

void LevelEndNode::MoveCameraOut(float distanceFactor)
{
    CameraController2::Instance()->ChangeCamDistance(distanceFactor, kCameraOutSpeed);
}

void LevelEndNode::TakeUnitInside(Ref<IEnterEndNode> unit, Vec3 destinationLocalPos, float destinationEulerY,
                                  bool additionalPoint, float speedUp, float delay)
{
    users.push_back({unit, delay});

    const Vec3 origin = GetTransform().Position();
    const Vec3 first = origin + relativeCharPos0;
    const Vec3 second = origin + relativeCharPos1;
    const Vec3 place = origin + destinationLocalPos;

    Transform& body = unit.As<Component>()->GetTransform();
    // A unit far away is brought nearer on the same line: at 9 metres from the first point, with
    // longDistance 5, it starts 5 metres from it.
    const Vec3 way = ClampLength(first - body.Position(), longDistance);
    body.SetPose(first - way, Facing(way));

    // Made after SetPose, because the Walk takes the body's position as the start of its first
    // leg.
    Walk walk(unit, speedUp, delay);
    walk.GoTo(first, charPos0Speed).OnStart(walk.Pace(kRun));
    // Without the extra point the unit goes straight from the first point to its place.
    if (additionalPoint) {
        walk.TurnTowards(second);
        walk.GoTo(second, charPos1Speed);
    }
    walk.TurnTowards(place).OnComplete([unit] { unit->eventRotatedOutside.Raise(); });
    walk.GoTo(place, charPos1Speed).OnComplete([unit] {
        DLog::Log("I enter! {}", unit.As<Component>()->GetObject().Name());
        unit->eventEntered.Raise();
    });
    // This yaw is not relative to the walk, so the unit ends up facing the same way whichever side
    // it came from.
    walk.Turn(FromEuler(0, destinationEulerY, 0), kLastTurnTime).OnComplete([unit] {
        unit->eventRotatedInside.Raise();
    });
}

}  // namespace nightjar
