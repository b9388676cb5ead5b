#include "player/projectiles/player_projectile_boomerang.h"

#include "foundation/debug_draw/ddraw.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr float kCatchHeight = 1;
constexpr float kRoll = 90;  // degrees: the blade is modelled upright and flies flat
constexpr int kRicochetRays = 7;
constexpr float kRicochetStep = 15;      // degrees between them
constexpr float kShortestLifetime = 60;  // seconds: far more than any round trip
// Metres. A wall behind an enemy counts only nearer than the first, and a ricochet aims only nearer than the second.
constexpr float kFarthestWallBehind = 10000;
constexpr float kFarthestWallAhead = 999;

}  // namespace

NIGHTJAR_CLASS(PlayerProjectileBoomerang);

void PlayerProjectileBoomerang::Describe(Type<PlayerProjectileBoomerang>& type)
{
    type.Extends<PlayerProjectile>();
    type.Field("boomerangBouncesN", &PlayerProjectileBoomerang::boomerangBouncesN);
    type.Field("angularSpeed", &PlayerProjectileBoomerang::angularSpeed);
    type.Field("forceReturningDelay", &PlayerProjectileBoomerang::forceReturningDelay);
    type.Field("maxDistanceToWallThroughEnemy", &PlayerProjectileBoomerang::maxDistanceToWallThroughEnemy);
    type.Field("maxDistanceFromWall", &PlayerProjectileBoomerang::maxDistanceFromWall);
    type.Field("minDistanceFromWall", &PlayerProjectileBoomerang::minDistanceFromWall);
    type.Rule([](const PlayerProjectileBoomerang& blade, Complaints& complaints) {
        if (!blade.PiercesEnemies() || blade.BulletLifetime() < kShortestLifetime) {
            complaints.push_back(
                "a boomerang must pierce enemies and keep the default lifetime, or it is never caught");
        }
    });
}

void PlayerProjectileBoomerang::ApplyModification(ProjectileModifyType modifyType, const ModifyData& data)
{
    if (modifyType == ProjectileModifyType::BoomerangBouncesN) {
        boomerangBouncesN = std::get<int>(data);
    }
}

void PlayerProjectileBoomerang::OnStart()
{
    EventHit.Add(this, &PlayerProjectileBoomerang::OnStrike);
}

void PlayerProjectileBoomerang::OnStrike()
{
    forceReturningTimer = 0;
    if (lastHitTry) {
        ReturnToPlayer();
    }
}

void PlayerProjectileBoomerang::OnTargetHit(Vec3 hitDir)
{
    PlayerProjectile::OnTargetHit(hitDir);
    // Piercing has sent it straight on, and no timer would turn it round again.
    if (returningToPlayer && !CurrentTarget()) {
        ReturnToPlayer();
    }
}

void PlayerProjectileBoomerang::ReturnToPlayer()
{
    returningToPlayer = true;
    SetTarget(GameConnector::Player()->GetTransform(), kUp * kCatchHeight);
    boomerangBouncesN = 0;
}

void PlayerProjectileBoomerang::GoForLastEnemy()
{
    if (const Ref<Damageable> enemy = FindNearestEnemy(GetTransform().Position())) {
        lastHitTry = true;
        SetTarget(enemy);
    } else {
        ReturnToPlayer();
    }
}

void PlayerProjectileBoomerang::FlightUpdate(float deltaTime)
{
    if (!CurrentTarget() && !returningToPlayer) {
        forceReturningTimer += deltaTime;
        if (forceReturningTimer > forceReturningDelay) {
            GoForLastEnemy();
        }
    }
    PlayerProjectile::FlightUpdate(deltaTime);

    angle += angularSpeed * deltaTime;
    Transform& blade = GetTransform();
    blade.SetRotation(AngleAxis(angle, blade.Up()) * AngleAxis(kRoll, blade.Forward()) * blade.Rotation());
}

bool PlayerProjectileBoomerang::OnWallHit(const RayHit& wall)
{
    if (lastHitTry) {
        ReturnToPlayer();
        return true;
    }
    if (boomerangBouncesN <= 0) {
        GoForLastEnemy();
        return true;
    }
    --boomerangBouncesN;
    const Vec3 position = GetTransform().Position();
    if (const Ref<Damageable> enemy = FindNearestEnemy(position)) {
        SetTarget(enemy);
    } else {
        SetConstantFlightDirection(FindReflectionDirection(position, wall.normal));
    }
    return true;
}

/// Of the enemies in view, the one with a wall soonest behind him, off which the blade can come next.
Ref<Damageable> PlayerProjectileBoomerang::FindNearestEnemy(Vec3 pointFrom) const
{
    Ref<Damageable> chosen;
    float nearestWall = kFarthestWallBehind;
    const float reach = maxDistanceToWallThroughEnemy;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::Instance()->GetEnemies(pointFrom, reach, true, true)) {
        const Ray through(pointFrom, WithY(enemy->GetTransform().Position() - pointFrom, 0));
        const std::optional<RayHit> wall = Physics::CastRay(through, reach, WallsMask());
        if (wall && wall->distance < nearestWall) {
            nearestWall = wall->distance;
            chosen = enemy->GetDamageable();
        }
    }
    return chosen;
}

/// Towards the nearest wall that is not too near, in a fan that opens to the side it was already drifting to.
Vec3 PlayerProjectileBoomerang::FindReflectionDirection(Vec3 pointFrom, Vec3 wallNormal) const
{
    const Vec3 normal = Normalized(WithY(wallNormal, 0));
    const Vec3 alongWall(-normal.z, 0, normal.x);
    const float side = Dot(GetFlightDirection(), alongWall) > 0 ? 1 : -1;

    Vec3 chosen = MirroredDirection(wallNormal);
    float nearest = kFarthestWallAhead;
    for (int ray = 0; ray < kRicochetRays; ++ray) {
        const Vec3 direction = AngleAxis(static_cast<float>(ray - 1) * side * kRicochetStep, kUp) * normal;
        RayHit wall;
        if (DDraw::Raycast(pointFrom, direction, wall, maxDistanceFromWall, WallsMask()) &&
            wall.distance > minDistanceFromWall && wall.distance < nearest) {
            nearest = wall.distance;
            chosen = direction;
        }
    }
    return chosen;
}

/// A blade that turns back while it is still touching the hero never enters him again.
void PlayerProjectileBoomerang::OnTriggerStay(Collider& other)
{
    if (!IsFlying() || CurrentTarget()) {
        return;
    }
    if (const Ref<Character> character = other.Get<Character>()) {
        OnPlayerHit(*character);
    }
}

bool PlayerProjectileBoomerang::OnPlayerHit(Character& character)
{
    if (GameConnector::Player() != &character) {
        return false;
    }
    if (returningToPlayer) {
        DisableProjectile();
        EventReturnedToPlayer.Raise();
    }
    return true;
}

}  // namespace nightjar
