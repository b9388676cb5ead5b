#pragma once

#include "engine/scene/layers.h"
#include "player/breakables/shattering_breakable.h"
#include "units/model/ihittable.h"

namespace nightjar {

class ParticleSystem;

/// Goes off when it is shot or struck, or a body falls on it. The blast breaks what is near, sets off other barrels a
/// moment later, hurts enemies but never the hero, and brings the guards running. Walls shelter nobody.
class ExplosiveBarrel : public ShatteringBreakable, public IHittable {
public:
    bool ShouldBreak(BreakSource source) const override;
    void Hit(float damage, Vec3 hitDirection, Vec3 impulse) override;
    /// A change of velocity, whatever its mass.
    void Push(Vec3 impulse);
    /// Whether its blast is sure to reach `other` from where it stands.
    bool WouldBreak(const Breakable& other) const;

    static void Describe(Type<ExplosiveBarrel>& type);

private:
    void OnWake() override;
    void OnAfterFrame() override;
    void BreakVirtual(Vec3 position, Vec3 impulse) override;
    void OnCollisionEnter(const Collision& collision) override;

    void Explode();
    void ShowExplosion(Vec3 centre) const;
    void BreakSurroundings(Vec3 centre);
    void SetOff(Ref<ExplosiveBarrel> neighbour, Vec3 direction);
    void HurtEnemies(Vec3 centre) const;
    void DrawGuards(Vec3 centre) const;
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Transform> clear;  // the intact barrel
    Ref<ParticleSystem> explosionEffect;
    float explosionBreakRadius = 0;
    float explosionDmgRadius = 0;  // also the effect's scale
    float explosionChainDelay = 0;
    float explosionImpulse = 0;      // handed to what it breaks
    float explosionPushImpulse = 0;  // metres a second, for other barrels
    float myPiecesFlySpeed = 0;
    float explosionHeardRadius = 12;
    LayerMask explosionBreakMask;
    Ref<RigidBody> rb;
};

}  // namespace nightjar
