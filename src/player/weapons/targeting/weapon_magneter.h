#pragma once

#include "player/weapons/targeting/iweapon_magneter.h"

namespace nightjar {

/// Pulls with one strength over a band of distances while the weapon is ready, so that the hero drifts into reach.
class WeaponMagneter : public IWeaponMagneter {
public:
    bool IsWeaponMagnetic(bool isReady, float attackDelay) const override;
    Vec3 GetWeaponMagneticForce(Ref<EnemyFSM> enemy, Vec3 playerPosition) const override;

    static void Describe(Type<WeaponMagneter>& type);

private:
    float minMagneticDistance = 0;
    float maxMagneticDistance = 0;
    float magneticK = 0;  // a stick pushed to its rim is 1
};

}  // namespace nightjar
