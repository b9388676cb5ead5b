#pragma once

#include "engine/physics/physics.h"
#include "player/projectiles/direction_or_target_projectile.h"
#include "player/weapons/weapon_stats.h"
#include "units/model/ihittable.h"

namespace nightjar {

class Breakable;
class Character;
class Damageable;
class ParticleSystem;
class Renderer;

/// What the hero shoots or throws.
///
/// Launched at a target, it homes, heeds neither its lifetime nor (unless it `canFail`) walls, and strikes on coming
/// within reach; then it takes the next target of its chain. Launched in a direction, or once it has pierced a body, it
/// flies straight, strikes whom it touches and bounces off walls. It ends clinging in a wall or a body, or hidden.
class PlayerProjectile : public DirectionOrTargetProjectile {
public:
    /// With what it struck, or with none when a wall ends its flight.
    Event<Ref<PlayerProjectile>, Ref<IHittable>> EventHit;

    void LaunchToTarget(Vec3 myPos, Ref<IHittable> tar, float impulse);
    /// It never strikes `spared` by touching it.
    void LaunchToDirection(Vec3 myPos, Vec3 direction, Ref<IHittable> spared, float impulse);

    /// The chain to strike in order, beginning with the current target.
    void SetTargets(List<Ref<IHittable>> chain);
    void SetTarget(Ref<IHittable> hittable);
    /// Homes on something that is not to be struck.
    void SetTarget(Ref<Transform> homeOn, Vec3 shift) override;

    void SetDamage(float newDamage) { damage = newDamage; }
    /// After the launch. A fault for a stat that this kind does not have.
    virtual void ApplyModification(ProjectileModifyType modifyType, const ModifyData& data);

    LayerMask WallsMask() const { return wallsMask; }
    int BouncesN() const { return bouncesN; }
    float BounceDistance() const { return bounceDistance; }
    float BulletLifetime() const { return bulletLifetime; }
    float BulletFlightDistance() const { return bulletLifetime * speed; }

    static void Describe(Type<PlayerProjectile>& type);

protected:
    using DirectionOrTargetProjectile::Launch;
    virtual void Launch(Ref<IHittable> tar, Vec3 from, Vec3 direction, float impulse);

    void GeneralUpdate(float deltaTime) override;
    void FlightUpdate(float deltaTime) override;
    void OnTriggerCollision(Collider& other) override;

    // Each of these four says whether it has dealt with the contact, so that no other rule applies.
    virtual bool OnBreakableHit(Breakable& breakable);
    virtual bool OnDamageableHit(Damageable& body);
    virtual bool OnPlayerHit(Character& character);
    virtual bool OnWallHit(const RayHit& wall);

    /// Decides what becomes of it after a strike.
    virtual void OnTargetHit(Vec3 hitDir);
    void DisableProjectile();

    Ref<IHittable> CurrentTarget() const { return targetHittable; }
    bool PiercesEnemies() const { return piercingThroughEnemies; }
    /// Its flight, on the floor's plane, as it comes off a wall.
    Vec3 MirroredDirection(Vec3 wallNormal) const;

private:
    void OnDisable() override { ReleaseTargets(); }

    bool HasTarget() const;
    void StrikeIfInReach(float deltaTime);
    bool isEligible(const Damageable& body, bool mainTarget) const;
    void DestroyTarget(Vec3 hitDir, Ref<IHittable> struck);
    std::optional<RayHit> FindBoneToClingIn(Vec3 hitDir) const;
    void WallCollisionUpdate(float deltaTime);
    void ClingProjectile(Vec3 position, Ref<Transform> holder);
    void EndFlight();
    void HideModel();
    Routine FadeTrail();
    void ReleaseTargets() const;
    void CheckAuthoring(Complaints& complaints) const;

    float speed = 0;  // metres a second, at its launch
    float damage = 1;
    float depthInsideEnemies = 0.3f;  // how far its origin stays short of what it clings in
    float depthInsideWalls = 0.3f;
    bool stayInWalls = true;
    Vec3 launchLocAng;  // the model's angles against its flight
    float launchScaleIncrease = 1.2f;
    Ref<Renderer> visualMR;
    List<Ref<Renderer>> visualMRs;
    Ref<Object> enableOnLaunch;
    Ref<Object> disableOnLaunch;
    Ref<Object> outline;
    Ref<ParticleSystem> wallCollisionEffect;
    LayerMask wallsMask;
    LayerMask enemyBonesMask;
    int wallBounceN = 0;
    int bouncesN = 0;  // the further targets that its shooter chains
    float bounceDistance = 0;
    float bulletLifetime = 10000;  // seconds left
    bool canFail = false;
    bool piercingThroughWalls = false;
    bool piercingThroughEnemies = false;
    float hitDistance = 0.12f;

    Vec3 tarDir;
    Ref<IHittable> avoidToHit;
    List<Ref<IHittable>> targets;
    Ref<IHittable> targetHittable;
    bool targetStruck = false;
    Ref<RigidBody> rb;
    float hitImpulse = 10;
    Quat rot0;
    Vec3 startPos;
};

}  // namespace nightjar
