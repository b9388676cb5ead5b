#include "playtest/bot/pathfinder.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "levels/set_pieces/key_on_character.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/pickups/key_pickup.h"
#include "player/character/game_connector.h"
#include "units/body/damageable.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/bosses/toxic_zone.h"
#include "units/devices/alert_camera.h"
#include "units/devices/device_disabler.h"
#include "units/devices/laser_element.h"
#include "units/devices/lasers_trap.h"
#include "units/devices/turrel_fsm.h"
#include "units/enemies/enemy_fsm.h"
#include "units/hostages/hostage_ai.h"
#include "units/model/enemy_collection.h"
#include "units/perception/field_of_view.h"
#include "units/targeting/targeting_mod_fsm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <span>

namespace nightjar::playtest {
namespace {

constexpr LayerMask kWalls{1053440};
// What stops him: walls, furniture, doors, glass and props.
constexpr LayerMask kSolids{(1U << 9) | (1U << 12) | (1U << 14) | (1U << 15) | (1U << 20)};
constexpr float kSightHeight = 0.25f;

// Metres.
constexpr float kLookAhead = 0.9f;
constexpr float kConeMargin = 0.4f;
constexpr float kBehind = 1.0f;
constexpr float kPounceDistance = 1.7f;
constexpr float kProgress = 1.5f;
constexpr float kCornerReached = 0.25f;
constexpr float kHeroRadius = 0.35f;
constexpr float kPuddleRadius = 0.55f;  // of a boss's trail
constexpr float kClearOfBoss = 2.5f;
constexpr float kBudge = 0.3f;   // as far as he must get to have moved at all
constexpr float kCell = 0.2f;    // of the grid he feels his way round on
constexpr float kFeelReach = 6;  // on each side of him
constexpr float kBodyHeight = 0.5f;
constexpr float kSqueeze = 0.3f;  // the room he needs on each side, a little less than he is wide
constexpr std::array kDetourTargets{2.5f, 3.5f, 4.5f, 5.5f};  // metres along the map's way

// Seconds.
constexpr double kPatience = 5;
constexpr double kBoldness = 2;
constexpr double kHuntLimit = 40;  // without a kill; then he leaves the rest alone
constexpr double kBlocked = 1.5;   // of steering without getting anywhere
constexpr double kLongestDetour = 4;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

bool IsClear(Vec3 from, Vec3 to)
{
    const Vec3 way = Level(to - from);
    return !Physics::CastRay({Level(from) + kUp * kSightHeight, Normalized(way)}, Length(way), kWalls);
}

/// Whether he fits there, standing up, clear of all that would stop him.
bool HasRoom(Vec3 point)
{
    for (const Ref<Collider>& solid : Physics::CollidersInSphere(Level(point) + kUp * kBodyHeight, kSqueeze, kSolids)) {
        if (!solid->IsTrigger()) {
            return false;
        }
    }
    return true;
}

/// Whether he can walk straight there without running into anything.
bool IsOpen(Vec3 from, Vec3 to)
{
    const float length = Distance(Level(from), Level(to));
    for (float along = kCell; along < length; along += kCell) {
        if (!HasRoom(from + (to - from) * (along / length))) {
            return false;
        }
    }
    return HasRoom(to);
}

/// The points that far along the path, of those that it is long enough for.
List<Vec3> PointsAlong(const NavPath& path, std::span<const float> distances)
{
    List<Vec3> points;
    float walked = 0;
    std::size_t next = 0;
    for (int i = 1; i < path.corners.Count() && next < distances.size(); ++i) {
        const Vec3 from = path.corners[i - 1];
        const float length = Distance(Level(from), Level(path.corners[i]));
        while (next < distances.size() && walked + length >= distances[next]) {
            points.push_back(from + (path.corners[i] - from) * ((distances[next] - walked) / length));
            ++next;
        }
        walked += length;
    }
    return points;
}

}  // namespace

bool Pathfinder::Cone::Covers(Vec3 point, float margin) const
{
    const Vec3 way = Level(point - apex);
    const float slack = std::atan2(margin, Length(way)) * kRadToDeg;
    return Length(way) < reach + margin && Angle(way, forward) < halfAngle + slack && IsClear(apex, point);
}

bool Pathfinder::Zone::Covers(Vec3 point, float margin) const
{
    return Off(point) < radius + margin;
}

float Pathfinder::Zone::Off(Vec3 point) const
{
    const Vec3 along = Level(to - from);
    const float share =
        LengthSquared(along) > 0 ? std::clamp(Dot(Level(point - from), along) / LengthSquared(along), 0.0f, 1.0f) : 0;
    return Length(Level(point - (from + along * share)));
}

Vec3 Pathfinder::ChooseHeading(Vec3 hero)
{
    NoteProgress(hero);
    if (const std::optional<Vec3> round = FollowDetour(hero)) {
        return *round;
    }
    const Vec3 heading = HeadingOnMap(hero);
    NoteBlocking(hero, heading);
    return heading;
}

Vec3 Pathfinder::HeadingOnMap(Vec3 hero)
{
    goal.reset();
    const List<Cone> cones = Cones();
    const List<Zone> zones = Zones();

    // A puddle is never worth stepping in: he gets out of one at once,
    const List<Zone> puddles = Puddles();
    for (const Zone& puddle : puddles) {
        if (puddle.Covers(hero, 0)) {
            return Normalized(Level(hero - puddle.from));
        }
    }
    // and keeps his distance from a boss who runs from a blow, for he lays them as he goes.
    for (const Ref<EnemyFSM>& guard : EnemyCollection::AllEnemies()) {
        const Ref<BossBaseFSM> boss = guard.As<BossBaseFSM>();
        if (boss && !boss->GetDamageable()->Died() && boss->Current() == boss->Phases()) {
            return Distance(hero, boss->Position()) < kClearOfBoss ? Normalized(Level(hero - boss->Position()))
                                                                   : Vec3();
        }
    }
    // Once he is seen there is nothing to gain by sneaking. But when there is a way out, he leaves even a guard who
    // sees him once he has long gone without a kill: a shieldman may have backed into a corner, shield first.
    const bool hunting = Time::Now() - lastKillAt < kHuntLimit || !LevelEndNode::Instance();
    for (const Cone& cone : cones) {
        if (hunting && cone.Covers(hero, 0) && Navigation::FindPath(hero, cone.apex).complete) {
            goal = ApproachPoint(hero, *cone.guard);
            return AvoidCones(hero, HeadingTo(hero, *goal), {}, puddles);
        }
    }

    // A guard who has a captive in his sights fires within a second: he goes straight for him, whoever sees him on the
    // way, and the guard turns his gun on the hero once he comes into his view.
    if (const Ref<EnemyFSM> gunman = CaptivesGunman(hero)) {
        goal = ApproachPoint(hero, *gunman);
        return AvoidCones(hero, HeadingTo(hero, *goal), {}, puddles);
    }

    const std::optional<Vec3> errand = Errand(hero);
    const Ref<EnemyFSM> quarry = errand ? nullptr : ChooseQuarry(hero, cones);
    const std::optional<Vec3> captive = errand || quarry ? std::nullopt : NearestCaptive(hero);
    const Ref<LevelEndNode> exit = LevelEndNode::Instance();
    if (!errand && !quarry && !captive && !exit) {
        return {};
    }
    goal = errand    ? *errand
           : quarry  ? ApproachPoint(hero, *quarry)
           : captive ? *captive
                     : exit->GetTransform().Position();
    const Vec3 wanted = HeadingTo(hero, *goal);
    const bool pouncing = quarry && Distance(hero, quarry->Position()) < kPounceDistance;
    const Vec3 heading = pouncing || Time::Now() < boldUntil ? wanted : AvoidCones(hero, wanted, cones, zones, !sturdy);
    return heading == Vec3() ? heading : AvoidCones(hero, heading, {}, puddles);
}

/// What a spraying boss leaves behind him as he runs.
List<Pathfinder::Zone> Pathfinder::Puddles()
{
    List<Zone> puddles;
    for (const Ref<ToxicZone>& puddle : Scenes::FindAll<ToxicZone>()) {
        const Vec3 centre = puddle->GetTransform().Position();
        puddles.push_back({centre, centre, kPuddleRadius + kHeroRadius});
    }
    return puddles;
}

/// The circles of the turrets and cameras that work, and the beams of the traps that are live.
List<Pathfinder::Zone> Pathfinder::Zones()
{
    List<Zone> zones;
    for (const Ref<TurrelFSM>& turret : Scenes::FindAll<TurrelFSM>()) {
        if (turret->IsTurrelWork()) {
            const Vec3 centre = turret->VisionCircle()->GetTransform().Position();
            zones.push_back({centre, centre, turret->VisionCircleRadius() + kHeroRadius});
        }
    }
    for (const Ref<AlertCamera>& camera : Scenes::FindAll<AlertCamera>()) {
        if (camera->Active()) {
            const Vec3 centre = camera->Spot()->GetTransform().Position();
            zones.push_back({centre, centre, camera->Radius() + kHeroRadius});
        }
    }
    for (const Ref<LasersTrap>& trap : Scenes::FindAll<LasersTrap>()) {
        for (const Ref<LaserElement>& beam : trap->IsLive() ? trap->Lasers() : List<Ref<LaserElement>>()) {
            const Transform& emitter = beam->GetTransform();
            zones.push_back({emitter.Position(), emitter.Position() + emitter.Forward() * beam->Length(), kHeroRadius});
        }
    }
    return zones;
}

/// A floor button that has yet to be pressed comes first. A locked door in the way sends him for a key.
std::optional<Vec3> Pathfinder::Errand(Vec3 hero)
{
    for (const Ref<DeviceDisabler>& button : Scenes::FindAll<DeviceDisabler>()) {
        const Vec3 at = button->GetTransform().Position();
        if (!button->Pressed() && Navigation::FindPath(hero, at).complete) {
            return at;
        }
    }
    const Ref<LevelEndNode> exit = LevelEndNode::Instance();
    const Ref<KeyOnCharacter> carrier = GameConnector::PlayerKeyOnChar();
    if (!exit || !carrier || carrier->HasKey() ||
        Navigation::FindPath(hero, exit->GetTransform().Position()).complete) {
        return std::nullopt;
    }
    for (const Ref<KeyPickup>& key : Scenes::FindAll<KeyPickup>()) {
        const Vec3 at = key->GetTransform().Position();
        if (Navigation::FindPath(hero, at).complete) {
            return at;
        }
    }
    return std::nullopt;
}

List<Pathfinder::Cone> Pathfinder::Cones()
{
    List<Cone> cones;
    for (const Ref<EnemyFSM>& guard : EnemyCollection::AllEnemies()) {
        const Ref<FieldOfView> view =
            guard && !guard->GetDamageable()->Died() ? guard->GetInChildren<FieldOfView>() : nullptr;
        if (view) {
            cones.push_back({guard, guard->Position(), Level(view->GetTransform().Forward()), view->ViewRadius(),
                             view->ViewAngle() / 2});
        }
    }
    return cones;
}

Ref<EnemyFSM> Pathfinder::ChooseQuarry(Vec3 hero, const List<Cone>& cones) const
{
    Ref<EnemyFSM> nearest;
    float shortest = kInfinity;
    for (const Cone& cone : cones) {
        if (const NavPath path = Navigation::FindPath(hero, cone.apex); path.complete && path.Length() < shortest) {
            nearest = cone.guard;
            shortest = path.Length();
        }
    }
    return Time::Now() - lastKillAt < kHuntLimit ? nearest : nullptr;
}

/// The nearest of the guards who aim at a captive that he can reach.
Ref<EnemyFSM> Pathfinder::CaptivesGunman(Vec3 hero)
{
    Ref<EnemyFSM> nearest;
    float shortest = kInfinity;
    for (const Ref<EnemyFSM>& guard : EnemyCollection::AllEnemies()) {
        if (!guard || guard->GetDamageable()->Died() || !guard->targeting || !guard->targeting->HasTarget() ||
            guard->targeting->GetTarget()->Role() != UnitRole::Hostage) {
            continue;
        }
        if (const NavPath path = Navigation::FindPath(hero, guard->Position());
            path.complete && path.Length() < shortest) {
            nearest = guard;
            shortest = path.Length();
        }
    }
    return nearest;
}

/// Once the guards are dealt with, he opens the cages, the nearest first.
std::optional<Vec3> Pathfinder::NearestCaptive(Vec3 hero)
{
    std::optional<Vec3> nearest;
    float shortest = kInfinity;
    for (const Ref<HostageAI>& hostage : Scenes::FindAll<HostageAI>()) {
        if (hostage->State() != HostageAI::HostageState::Locked || hostage->Died()) {
            continue;
        }
        if (const NavPath path = Navigation::FindPath(hero, hostage->Position()); path.Length() < shortest) {
            nearest = hostage->Position();
            shortest = path.Length();
        }
    }
    return nearest;
}

/// The guard's back; from in front of him, first his flank.
Vec3 Pathfinder::ApproachPoint(Vec3 hero, const EnemyFSM& quarry)
{
    const Transform& guard = quarry.GetTransform();
    const Vec3 local = guard.DirectionToLocal(Level(hero - guard.Position()));
    if (local.z < 0 && Length(local) < kPounceDistance) {
        return guard.Position();
    }
    const Vec3 offset = local.z > 0 ? Vec3(Sign(local.x), 0, -0.5f) : kBack;
    const Vec3 point = guard.Position() + guard.DirectionToWorld(offset) * kBehind;
    return IsClear(guard.Position(), point) ? point : guard.Position();
}

Vec3 Pathfinder::HeadingTo(Vec3 hero, Vec3 goal)
{
    for (const Vec3& corner : Navigation::FindPath(hero, goal).corners) {
        if (Length(Level(corner - hero)) > kCornerReached) {
            return Normalized(Level(corner - hero));
        }
    }
    return Normalized(Level(goal - hero));
}

Vec3 Pathfinder::AvoidCones(Vec3 hero, Vec3 wanted, const List<Cone>& cones, const List<Zone>& zones,
                            bool leavesTheLight)
{
    const auto isWatched = [&](Vec3 point) {
        return std::ranges::any_of(cones, [&](const Cone& cone) { return cone.Covers(point, kConeMargin); }) ||
               std::ranges::any_of(zones, [&](const Zone& zone) { return zone.Covers(point, kConeMargin); });
    };
    if (!isWatched(hero + wanted * kLookAhead)) {
        return wanted;
    }
    // He backs away only from a cone that is about to reach him; otherwise he goes round, or waits.
    const bool caught = isWatched(hero);
    const float widest = caught ? 180 : 80;
    for (float turn = 20; turn <= widest; turn += 20) {
        for (const float side : {turn, -turn}) {
            const Vec3 heading = AngleAxis(side, kUp) * wanted;
            if (const Vec3 ahead = hero + heading * kLookAhead; IsClear(hero, ahead) && !isWatched(ahead)) {
                return heading;
            }
        }
    }
    if (!caught || !leavesTheLight) {
        return {};
    }
    // A circle of light is wider than a step, so every step out of it starts inside it; waiting there is waiting to be
    // shot. He takes the step nearest his way that leads no deeper into what covers him and into nothing new.
    const auto isDeeper = [&](Vec3 ahead) {
        return std::ranges::any_of(cones,
                                   [&](const Cone& cone) {
                                       return cone.Covers(ahead, kConeMargin) && !cone.Covers(hero, kConeMargin);
                                   }) ||
               std::ranges::any_of(zones, [&](const Zone& zone) {
                   return zone.Covers(ahead, kConeMargin) &&
                          (!zone.Covers(hero, kConeMargin) || zone.Off(ahead) <= zone.Off(hero));
               });
    };
    for (float turn = 0; turn <= 180; turn += 20) {
        for (const float side : {turn, -turn}) {
            const Vec3 heading = AngleAxis(side, kUp) * wanted;
            if (const Vec3 ahead = hero + heading * kLookAhead; IsClear(hero, ahead) && !isDeeper(ahead)) {
                return heading;
            }
        }
    }
    return {};
}

void Pathfinder::NoteBlocking(Vec3 hero, Vec3 heading)
{
    if (heading == Vec3() || !goal || Distance(Level(hero), Level(pushedFrom)) > kBudge) {
        pushedFrom = hero;
        pushingSince = Time::Now();
        return;
    }
    if (Time::Now() - pushingSince < kBlocked) {
        return;
    }
    pushedFrom = hero;
    pushingSince = Time::Now();
    PlanDetour(hero, *goal);
}

/// A way on a grid round him, through the cells he fits in, to the nearest point a little further along the map's way
/// that he can get to. Loose crates, which the map's way goes through, can leave him in a pocket against a wall.
void Pathfinder::PlanDetour(Vec3 hero, Vec3 to)
{
    // Or, when the way is shorter than that, its end.
    List<Vec3> targets = PointsAlong(Navigation::FindPath(hero, to), kDetourTargets);
    targets.push_back(to);
    constexpr int kSide = static_cast<int>(2 * kFeelReach / kCell) + 1;
    constexpr int kMiddle = kSide / 2;
    const auto cellOf = [&](Vec3 point) {
        return std::pair(kMiddle + static_cast<int>(std::lround((point.x - hero.x) / kCell)),
                         kMiddle + static_cast<int>(std::lround((point.z - hero.z) / kCell)));
    };
    const auto pointOf = [&](int column, int row) {
        return Vec3(hero.x + static_cast<float>(column - kMiddle) * kCell, hero.y,
                    hero.z + static_cast<float>(row - kMiddle) * kCell);
    };
    // Each cell's way back towards him, once it is reached: -1 where not yet, -2 where he does not fit.
    std::vector<int> cameFrom(kSide * kSide, -1);
    const int start = kMiddle * kSide + kMiddle;
    cameFrom[start] = start;
    std::deque<int> open{start};
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        for (const auto [dx, dz] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int column = cell % kSide + dx;
            const int row = cell / kSide + dz;
            if (column < 0 || row < 0 || column >= kSide || row >= kSide) {
                continue;
            }
            const int next = row * kSide + column;
            if (cameFrom[next] == -1) {
                cameFrom[next] = HasRoom(pointOf(column, row)) ? cell : -2;
                if (cameFrom[next] >= 0) {
                    open.push_back(next);
                }
            }
        }
    }
    for (const Vec3& target : targets) {
        const auto [column, row] = cellOf(target);
        if (column < 0 || row < 0 || column >= kSide || row >= kSide || cameFrom[row * kSide + column] < 0) {
            continue;
        }
        detour.clear();
        for (int cell = row * kSide + column; cell != start; cell = cameFrom[cell]) {
            detour.push_back(pointOf(cell % kSide, cell / kSide));
        }
        std::ranges::reverse(detour);
        detourUntil = Time::Now() + kLongestDetour;
        return;
    }
}

std::optional<Vec3> Pathfinder::FollowDetour(Vec3 hero)
{
    while (!detour.empty() && Distance(Level(hero), Level(detour.front())) < kCornerReached) {
        detour.erase(detour.begin());
    }
    if (detour.empty() || Time::Now() > detourUntil) {
        detour.clear();
        return std::nullopt;
    }
    // He heads for the furthest of the next few steps that he can see, which smooths the grid's corners.
    Vec3 aim = detour.front();
    for (int i = 1; i < std::min(detour.Count(), 4); ++i) {
        if (IsOpen(hero, detour[i])) {
            aim = detour[i];
        }
    }
    return Normalized(Level(aim - hero));
}

void Pathfinder::NoteProgress(Vec3 hero)
{
    const int left = EnemyCollection::Instance()->GetEnemiesLeft();
    if (std::exchange(guardsLeft, left) != left) {
        lastKillAt = Time::Now();
        anchoredAt = Time::Now();
    }
    if (Distance(hero, anchor) > kProgress) {
        anchor = hero;
        anchoredAt = Time::Now();
    } else if (Time::Now() - anchoredAt > kPatience) {
        boldUntil = Time::Now() + kBoldness;
        anchoredAt = Time::Now();
    }
}

}  // namespace nightjar::playtest
