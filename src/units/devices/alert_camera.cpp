/*
 * Sweeps a spot along an arc or a row of points and raises the alarm when the hero stays in it too
 * long. While he is inside, the spot stands still, the lens stays lit and alertTimer rises; past
 * alertDelay the enemies are alerted, once for that entry. While he is outside, the timer sinks,
 * the spot moves on and the lens blinks. OnStart takes the spot's radius, distance and angle from
 * how the level placed it, and the movement builds on these. FollowCamera turns the camera to
 * wherever the spot then is.
 */
#include "units/devices/alert_camera.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "foundation/math/geometry.h"
#include "levels/flow/level_start_functions.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/perks/stealth_perk.h"
#include "services/audio/audio_manager.h"
#include "units/enemies/johnny_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {
namespace {

constexpr float kDecay = 2;          // how much faster the timer sinks than it rises
constexpr float kDarkShare = 0.07f;  // of the time the lens is lit
constexpr float kReachedSteps = 2;   // frames' travel within which a point counts as reached
constexpr Color kCalmColor{1, 1, 1, 1};

// Does not test for a hero: OnFrame gets here after isPlayerInside has found one.
Vec3 PlayerPosition()
{
    return GameConnector::Player()->GetTransform().Position();
}

}  // namespace

NIGHTJAR_CLASS(AlertCamera);

void AlertCamera::Describe(Type<AlertCamera>& type)
{
    type.Field("movePattern", &AlertCamera::movePattern);
    type.Field("moveSpeed", &AlertCamera::moveSpeed);
    type.Field("arcAngle", &AlertCamera::arcAngle);
    type.Field("arcPeriod", &AlertCamera::arcPeriod);
    type.Field("R", &AlertCamera::R);
    type.Field("alertRadius", &AlertCamera::alertRadius);
    type.Field("alertDelay", &AlertCamera::alertDelay);
    type.Field("agroColor", &AlertCamera::agroColor);
    type.Field("cameraObject", &AlertCamera::cameraObject).Required();
    type.Field("pointsParent", &AlertCamera::pointsParent);
    type.Field("visionCircle", &AlertCamera::visionCircle).Required();
    type.Field("cameraMesh", &AlertCamera::cameraMesh).Required();
    type.Field("emptyMat", &AlertCamera::emptyMat).Required();
    type.Field("glow", &AlertCamera::glow);
    type.Field("aggroed", &AlertCamera::aggroed);
    type.Field("alerted", &AlertCamera::alerted);
    type.Field("alertTimer", &AlertCamera::alertTimer);
    type.Field("active", &AlertCamera::active);
    type.Rule(&AlertCamera::CheckAuthoring);
}

void AlertCamera::CheckAuthoring(Complaints& complaints) const
{
    const bool onRoute = movePattern != MovePattern::Arc;
    if (onRoute && (!pointsParent || pointsParent->ChildCount() < 2)) {
        complaints.push_back("a camera that follows points needs a pointsParent with two of them at least");
    }
    if (onRoute && moveSpeed <= 0) {
        complaints.push_back("moveSpeed must be above 0");
    }
    if (!onRoute && arcPeriod <= 0) {
        complaints.push_back("arcPeriod must be above 0");
    }
    if (visionCircle && cameraObject && visionCircle->GetTransform().IsUnder(*cameraObject)) {
        complaints.push_back("visionCircle must not be under cameraObject, which turns to follow it");
    }
}

void AlertCamera::OnStart()
{
    Transform& spot = visionCircle->GetTransform();
    // Scales the drawn circle to the same R that isPlayerInside tests against, so what is seen and
    // what is detected agree.
    spot.SetLocalScale(R / R_reference);
    camMat = cameraMesh->GetMaterial(0);
    const Vec3 away = spot.Position() - GetTransform().Position();
    // Distance and angle are taken in the ground plane from the camera to the spot: an offset of 3
    // along z alone gives a distance of 3 and an angle of 90 degrees.
    dist0 = Vector2z(away).magnitude();
    circleY0 = spot.Position().y;
    arc0 = std::atan2(away.z, away.x) * kRadToDeg;
}

void AlertCamera::OnFrame()
{
    if (!LevelStartFunctions::Instance()->GameplayStarted() || !active) {
        return;
    }
    const bool inside = isPlayerInside();
    if (inside != aggroed && inside) {
        // The blink may have left the lens dark, and PingUpdate does not run while he is inside,
        // so it is lit here.
        SetLens(camMat);
        visionCircle->SetColor(agroColor);
        // A new entry may raise the alarm again. The timer is not cleared with it, so if it is
        // still above the delay the alarm comes at once.
        alerted = false;
        AudioManager::PlayAtPosition(AudioPlace::Projector_On, PlayerPosition());
    } else if (inside != aggroed) {
        visionCircle->SetColor(kCalmColor);
    }
    aggroed = inside;

    if (!inside) {
        // The timer sinks twice as fast as it rises. With a delay of 1 second, 0.8 inside and then
        // 0.2 outside leave 0.4, so about 0.6 more sets off the alarm.
        alertTimer = std::max(0.0f, alertTimer - kDecay * Time::Delta());
        MoveSpot();
        PingUpdate();
        return;
    }
    alertTimer += Time::Delta();
    if (!alerted && alertTimer > alertDelay) {
        AlertEnemies();
    }
}

bool AlertCamera::isPlayerInside() const
{
    const Ref<Character> player = GameConnector::Player();
    // Height is left out of the distance, and a hero exactly R away is outside. With no hero, or
    // one hidden by the perk, the answer is no.
    return player && !StealthPerk::HidesThePlayer() &&
           Vector2z(player->GetTransform().Position() - visionCircle->GetTransform().Position()).magnitude() < R;
}

void AlertCamera::AlertEnemies()
{
    alertedEnemies = EnemyCollection::Instance()->GetEnemies(GetTransform().Position(), alertRadius, false, true);
    for (const Ref<EnemyFSM>& enemy : alertedEnemies) {
        // Guards in range are told where the hero is. Another kind of enemy in range is told
        // nothing here, and the alarm below leaves him out as well.
        if (const Ref<JohnnyFSM> guard = enemy.As<JohnnyFSM>()) {
            guard->HearGuranteed(PlayerPosition());
        }
    }
    AlertEnabler::Instance()->AlertEveryoneExcept(alertedEnemies);
    alerted = true;
}

void AlertCamera::MoveSpot()
{
    if (movePattern == MovePattern::Arc) {
        MoveAlongArc();
    } else {
        MoveAlongPoints();
    }
}

void AlertCamera::MoveAlongArc()
{
    // This clock advances when the spot moves, not while the hero holds it still, so the swing
    // resumes where it stopped without a jump.
    t += Time::Delta();
    // Swings half of arcAngle to either side of the starting angle: 90 gives 45 each way.
    // arcPeriod is the time from one side to the other, and there and back takes twice that.
    const float angle = arc0 + std::sin(kPi * t / arcPeriod) * arcAngle / 2;
    Transform& spot = visionCircle->GetTransform();
    spot.SetPosition(WithY(GetTransform().Position() + Vector2z(Helper::AngleVec(angle, dist0)).ToVec3(), circleY0));
}

void AlertCamera::MoveAlongPoints()
{
    // NextPoint relies on two points at least: on a route that turns back, a single one would make
    // targetN 1 - 2 = -1.
    if (!pointsParent || pointsParent->ChildCount() < 2) {
        return;
    }
    Transform& spot = visionCircle->GetTransform();
    const Vector2z way(pointsParent->Child(targetN).Position() - spot.Position());
    const float step = moveSpeed * Time::Delta();
    // The margin keeps the spot from stepping past the point and back. At 3 metres a second and
    // 0.02 seconds a frame, a step is 0.06, so the point counts as reached within 0.12.
    if (way.magnitude() < step * kReachedSteps) {
        NextPoint();
        return;
    }
    spot.SetPosition(WithY(spot.Position() + (way.normalized() * step).ToVec3(), circleY0));
}

void AlertCamera::NextPoint()
{
    const int count = pointsParent->ChildCount();
    // With three points, the cycled pattern goes 0, 1, 2, 0, while one that turns back goes 0, 1,
    // 2, 1, 0, 1. At either end the target skips to the neighbour, since the spot already stands
    // on the end point.
    if (!reversed && targetN + 1 < count) {
        ++targetN;
    } else if (!reversed && movePattern == MovePattern::PointsCycled) {
        targetN = 0;
    } else if (!reversed) {
        reversed = true;
        targetN = count - 2;
    } else if (targetN - 1 >= 0) {
        --targetN;
    } else {
        reversed = false;
        targetN = 1;
    }
}

void AlertCamera::PingUpdate()
{
    camPingTimer += Time::Delta();
    // An odd nPing waits out the lit spell, an even one the dark spell. With a camPingTime of 1
    // second the lens is lit for 1 second and dark for 0.07.
    const bool odd = nPing % 2 == 1;
    if (odd && camPingTimer > camPingTime) {
        SetLens(emptyMat);
    } else if (!odd && camPingTimer > kDarkShare * camPingTime) {
        SetLens(camMat);
    } else {
        return;
    }
    camPingTimer = 0;
    ++nPing;
}

void AlertCamera::SetLens(Ref<Material> material)
{
    cameraMesh->SetMaterial(material, 0);
}

void AlertCamera::FollowCamera()
{
    Transform& spot = visionCircle->GetTransform();
    const Vec3 way = spot.Position() - cameraObject->Position();
    // Changes the yaw alone, so the sprite keeps the tilt that lays it on the ground. A spot
    // straight along x from the camera gives -0 - 90 = -90 degrees.
    spot.SetEuler(WithY(spot.Euler(), -std::atan2(way.z, way.x) * kRadToDeg - 90));
    // Here the difference in height counts too, so the camera also tilts towards the spot.
    cameraObject->SetRotation(LookRotation(way, kUp));
}

void AlertCamera::PowerOff()
{
    if (!active) {
        return;
    }
    // With this off, OnFrame returns early, so the spot, the alert timer and the blink keep their
    // values and go on from them after PowerOn.
    active = false;
    visionCircle->SetEnabled(false);
    if (glow) {
        glow->SetActive(false);
    }
}

void AlertCamera::PowerOn()
{
    if (active) {
        return;
    }
    active = true;
    visionCircle->SetEnabled(true);
    if (glow) {
        glow->SetActive(true);
    }
}

}  // namespace nightjar
