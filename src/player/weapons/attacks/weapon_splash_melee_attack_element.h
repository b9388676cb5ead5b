#pragma once

#include "player/weapons/attacks/weapon_melee_attack_element.h"

namespace nightjar {

/// A sweep: strikes its target, and then, without a noise, every other enemy in a cone round it.
class WeaponSplashMeleeAttackElement : public WeaponMeleeAttackElement {
public:
    void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) override;
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    /// For authoring rules. The reach is measured from the height of a shot to an enemy's feet, so a short one finds
    /// nobody.
    static void CheckSplashDistance(float distance, Complaints& complaints);

    static void Describe(Type<WeaponSplashMeleeAttackElement>& type);

private:
    float splashConeAng = 0;  // the whole opening
    float splashDistance = 0;
    bool throughWalls = false;
};

}  // namespace nightjar
