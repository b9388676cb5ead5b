#pragma once

#include "engine/scene/layers.h"
#include "player/weapons/modifications/weapon_modification_so.h"
#include "units/model/unit_role.h"

namespace nightjar {

class ParticleSystem;

/// A fan of shards from wherever a projectile strikes, a moment later. Each shard goes for the best target near its
/// own line, and may bounce off walls and burst where it lands. After a wall stop no shard flies straight back.
///
/// The fan starts from the last hit that the asset handled, whichever weapon made it: two hits in quick succession send
/// both fans from the second.
class ShardsGenerationModSO : public WeaponModificationSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController>) override {}
    void OnProjectileLaunch(Ref<WeaponGameplayController>, Ref<PlayerProjectile>) override {}
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;
    bool ActsOnHits() const override { return true; }
    bool NeedsProjectile() const override { return true; }

    /// A shard's burst. Unlike an explosion on hit, a shield can turn it.
    void Explosion(Vec3 pos) const;

    static void Describe(Type<ShardsGenerationModSO>& type);

private:
    /// What the fan needs of the hit, which its projectile may not outlive.
    struct Hit {
        Ref<IHittable> target;
        bool struckWall = false;
        Vec3 flightDirection;
        LayerMask wallsMask;
        UnitRole roleMask = UnitRole::None;
    };

    void FireFan(const Hit& hit);
    void LaunchProjectile(Vec3 attackDir);
    void LaunchProjectile(Ref<IHittable> target);
    /// Gives a launched shard the last hit's role mask, its wall bounces and its burst.
    void Release(Ref<PlayerProjectile> shard);

    static constexpr float projectileGlobalY = 1;    // metres
    static constexpr float shift = 1;                // metres from the hit to where a shard starts
    static constexpr float maxAutotarDistance = 20;  // metres

    int shardsAmount = 2;
    float angSpan = 0;  // degrees, from the first shard to the last
    float hitImpulse = 0;
    float error = 35;       // degrees off its line at which a shard still takes a target
    float appearDelay = 0;  // seconds
    Ref<PlayerProjectile> shardProjectile;
    int wallBouncesN = 0;
    bool withExplosion = false;
    Ref<ParticleSystem> explosionEffect;
    float explosionRadius = 0;
    LayerMask explosionBreakMask;

    // Of the last hit, for every weapon that the asset serves.
    UnitRole targetsMask = UnitRole::None;
    Vec3 projPos;
};

}  // namespace nightjar
