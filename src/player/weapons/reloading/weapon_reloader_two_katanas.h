#pragma once

#include "player/weapons/reloading/weapon_reloader_basic.h"

namespace nightjar {

/// A run of `maxTargets` quick strikes, and then a long pause. A hero who falters in the middle of a run gets the long
/// pause at once.
class WeaponReloaderTwoKatanas : public WeaponReloaderBasic {
public:
    void Init(IWeaponAttacker&) override { isReady = true; }
    void ReloadUpdate(float delta) override;
    void StartReload() override;
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    static void Describe(Type<WeaponReloaderTwoKatanas>& type);

private:
    bool HasFastPauseLeft() const { return targetsN < maxTargets - 1; }
    void CutRunIfLate();

    float cooldownFast = 0;
    float cooldownSlow = 0;
    int maxTargets = 0;  // 1 or less: every pause is the long one
    int targetsN = 0;    // fast pauses taken in this run
    float attackTimer = 0;
};

}  // namespace nightjar
