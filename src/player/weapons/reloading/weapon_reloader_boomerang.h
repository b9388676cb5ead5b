#pragma once

#include "player/weapons/reloading/weapon_reloader_basic.h"

namespace nightjar {

/// Waits for the thrown boomerang to come back, and then for a pause. One that never does leaves the weapon spent.
class WeaponReloaderBoomerang : public WeaponReloaderBasic {
public:
    void Init(IWeaponAttacker& attacker) override;
    void ReloadUpdate(float delta) override;
    void StartReload() override;
    void ApplyStatsModification(WeaponModifyType, const ModifyData&) override {}

    static void Describe(Type<WeaponReloaderBoomerang>& type);

private:
    void OnProjectileInitted(Ref<PlayerProjectile> projectile);
    void OnCatch();

    float cooldownAfterCatched = 0;
    float attackTimer = 0;
    bool catched = true;
};

}  // namespace nightjar
