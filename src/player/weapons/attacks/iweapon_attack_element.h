#pragma once

#include "engine/content/described.h"
#include "player/weapons/attacks/shot_events.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

/// The last stage of a weapon: it deals one strike or shot.
class IWeaponAttackElement : public Record, public ShotEvents {
public:
    /// With the weapon's reach as it is when equipped.
    virtual void Init(float /*maxDistance*/) {}
    virtual void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) = 0;
    virtual void AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection) = 0;
    /// Only a ranged weapon picks targets behind glass.
    virtual bool IsRanged() const = 0;
    virtual void ApplyStatsModification(WeaponModifyType, const ModifyData&) {}

    // For the authoring rules.

    /// Whether its strikes reach the weapon's modifications as hits.
    virtual bool ReportsHits() const { return IsRanged(); }
    /// The template of what it launches, if it launches projectiles.
    virtual Ref<PlayerProjectile> LaunchedProjectile() const { return nullptr; }
};

}  // namespace nightjar
