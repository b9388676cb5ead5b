#pragma once

#include "player/weapons/reloading/weapon_reloader_basic.h"

namespace nightjar {

/// A fixed pause after each strike, and after the weapon is made.
class WeaponReloaderWithCD : public WeaponReloaderBasic {
public:
    void ReloadUpdate(float delta) override;
    void StartReload() override;
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    static void Describe(Type<WeaponReloaderWithCD>& type);

private:
    float attackCooldown = 0;
    float attackTimer = 0;
};

}  // namespace nightjar
