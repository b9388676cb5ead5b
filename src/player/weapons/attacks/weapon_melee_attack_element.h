#pragma once

#include "player/weapons/attacks/iweapon_attack_element.h"

namespace nightjar {

/// Strikes its one target at once.
class WeaponMeleeAttackElement : public IWeaponAttackElement {
public:
    void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) override;
    /// Only shows a swing.
    void AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection) final;
    bool IsRanged() const final { return false; }

    /// The push of a blow: away from the attacker and off the floor, never quite the same twice.
    static Vec3 GetImpulse(Vec3 toTargetVec, float strength);

    static void Describe(Type<WeaponMeleeAttackElement>& type);

protected:
    float HitImpulse() const { return hitImpulse; }

private:
    float damage = 1;
    float hitImpulse = 0;
};

}  // namespace nightjar
