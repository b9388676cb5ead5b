#pragma once

#include "player/weapons/targeting/weapon_targeting.h"

namespace nightjar {

/// With no enemy in view and in reach, goes for the nearest of all. One behind a wall must be nearer, and takes longer.
class ThroughWallsTargeting : public WeaponTargeting {
public:
    void Init() override { walledIn = false; }
    Ref<EnemyFSM> FindEnemy(Vec3 fromPosition, float maxDistance) override;
    float GetAttackDistanceCoefficient() const override { return walledIn ? 1 / attackDistanceReduceK : 1; }
    float GetTargetingDelayCoefficient() const override { return walledIn ? targetingTimeMultK : 1; }
    float GetHitDelayCoefficient() const override { return walledIn ? hitTimeMultK : 1; }

    static void Describe(Type<ThroughWallsTargeting>& type);

private:
    float targetingTimeMultK = 1;
    float hitTimeMultK = 2;
    float attackDistanceReduceK = 1.8f;
    bool walledIn = false;
};

}  // namespace nightjar
