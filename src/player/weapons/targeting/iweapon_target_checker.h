#pragma once

#include "engine/content/described.h"
#include "engine/math/vector.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

class EnemyFSM;

/// Decides which enemy a weapon goes for, and how far it reaches.
class IWeaponTargetChecker : public Record {
public:
    /// The reach before the wind-up and the targeting strategy are counted.
    virtual float MaxAttackDistance() const = 0;
    virtual void Init() = 0;
    /// The enemy that it would attack from there, however far off, or none.
    virtual Ref<EnemyFSM> FindPotentialTarget(Vec3 fromPosition) = 0;
    /// Whether the enemy is in reach, and can be hit from this side.
    virtual bool CanAttack(Ref<EnemyFSM> enemy, Vec3 myPosition, float attackDelay) const = 0;
    virtual float GetDistance(float attackDelay) const = 0;
    /// These two stretch the times until the next attack aims and strikes.
    virtual float GetTargetingDelayCoefficient() const = 0;
    virtual float GetHitDelayCoefficient() const = 0;
    virtual void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) = 0;
};

}  // namespace nightjar
