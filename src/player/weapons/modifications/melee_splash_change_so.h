#pragma once

#include "player/weapons/modifications/weapon_modification_so.h"

namespace nightjar {

class ParticleSystem;

/// Gives a sweeping blade another sweep: its reach, its opening, its animation and its effect.
class MeleeSplashChangeSO : public WeaponModificationSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController> weapon) override;
    void OnProjectileLaunch(Ref<WeaponGameplayController>, Ref<PlayerProjectile>) override {}
    void OnHit(Ref<WeaponGameplayController>, Ref<PlayerProjectile>, Ref<IHittable>) override {}
    List<WeaponModifyType> WeaponStatsSet() const override
    {
        return {WeaponModifyType::SplashDistance, WeaponModifyType::SplashAngle};
    }

    static void Describe(Type<MeleeSplashChangeSO>& type);

private:
    int newAnimStyle = 0;
    float newDistance = 0;
    float newSplashAng = 0;
    Ref<ParticleSystem> newEffect;  // none keeps the blade's own
};

}  // namespace nightjar
