#pragma once

#include "player/projectiles/player_projectile.h"

namespace nightjar {

/// A spinning blade that comes back.
///
/// After a strike it flies on, and ricochets from wall to wall while its bounces last. At each wall, and whenever it
/// has flown too long without a target, it goes for an enemy in reach. With the bounces used up that enemy is its last;
/// after him, or without him, it returns to the hero, who catches it. No wall ever stops it.
class PlayerProjectileBoomerang : public PlayerProjectile {
public:
    Event<> EventReturnedToPlayer;

    /// Takes its number of bounces, and ignores every other stat.
    void ApplyModification(ProjectileModifyType modifyType, const ModifyData& data) override;

    static void Describe(Type<PlayerProjectileBoomerang>& type);

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void FlightUpdate(float deltaTime) override;
    bool OnPlayerHit(Character& character) override;
    bool OnWallHit(const RayHit& wall) override;
    void OnTargetHit(Vec3 hitDir) override;

    void OnStrike();
    void GoForLastEnemy();
    void ReturnToPlayer();
    Ref<Damageable> FindNearestEnemy(Vec3 pointFrom) const;
    Vec3 FindReflectionDirection(Vec3 pointFrom, Vec3 wallNormal) const;

    int boomerangBouncesN = 0;
    float angularSpeed = 0;         // degrees a second
    float forceReturningDelay = 0;  // the longest that it flies without a target
    float maxDistanceToWallThroughEnemy = 0;
    float maxDistanceFromWall = 0;  // a ricochet aims at a wall between these two distances
    float minDistanceFromWall = 0;

    bool lastHitTry = false;
    bool returningToPlayer = false;
    float forceReturningTimer = 0;
    float angle = 0;
};

}  // namespace nightjar
