#pragma once

#include "engine/content/described.h"
#include "engine/math/vector.h"

namespace nightjar {

class EnemyFSM;

/// Bends the hero's steering towards his target.
class IWeaponMagneter : public Record {
public:
    virtual void Init() {}
    virtual void Update(float /*delta*/) {}
    virtual bool IsWeaponMagnetic(bool isReady, float attackDelay) const = 0;
    virtual void OnStartAttack() {}
    /// In the stick's plane, as (x, z, 0). Zero for no pull.
    virtual Vec3 GetWeaponMagneticForce(Ref<EnemyFSM> enemy, Vec3 playerPosition) const = 0;
};

}  // namespace nightjar
