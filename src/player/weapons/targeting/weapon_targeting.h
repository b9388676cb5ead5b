#pragma once

#include "engine/content/asset.h"
#include "engine/math/vector.h"

#include <memory>

namespace nightjar {

class EnemyFSM;

/// A weapon's own way to choose its target. The three factors belong to the enemy that it last found.
class WeaponTargeting : public Record {
public:
    virtual void Init() = 0;
    virtual Ref<EnemyFSM> FindEnemy(Vec3 fromPosition, float maxDistance) = 0;
    virtual float GetAttackDistanceCoefficient() const = 0;
    virtual float GetTargetingDelayCoefficient() const = 0;
    virtual float GetHitDelayCoefficient() const = 0;
};

/// A targeting strategy as an asset, so that weapons can share it and a modification can hand it to one.
class WeaponTargetingSO : public Asset {
public:
    Ref<WeaponTargeting> MyTargeting() const { return weaponTargeting.get(); }
    void Init();

    static void Describe(Type<WeaponTargetingSO>& type);

private:
    std::unique_ptr<WeaponTargeting> weaponTargeting;
};

}  // namespace nightjar
