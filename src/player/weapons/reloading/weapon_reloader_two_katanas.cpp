#include "player/weapons/reloading/weapon_reloader_two_katanas.h"

#include "engine/content/type.h"

namespace nightjar {

namespace {

constexpr float kRunPatience = 1.5f;  // fast pauses from one strike to the next, after which the run is over

}  // namespace

NIGHTJAR_CLASS(WeaponReloaderTwoKatanas);

void WeaponReloaderTwoKatanas::Describe(Type<WeaponReloaderTwoKatanas>& type)
{
    type.Field("cooldownFast", &WeaponReloaderTwoKatanas::cooldownFast);
    type.Field("cooldownSlow", &WeaponReloaderTwoKatanas::cooldownSlow).Required();
    type.Field("maxTargets", &WeaponReloaderTwoKatanas::maxTargets);
}

void WeaponReloaderTwoKatanas::ReloadUpdate(float delta)
{
    attackTimer += delta;
    if (isReady) {
        CutRunIfLate();
        return;
    }
    const bool fast = HasFastPauseLeft();
    if (attackTimer > (fast ? cooldownFast : cooldownSlow)) {
        EndReload();
        targetsN = fast ? targetsN + 1 : 0;
    }
}

void WeaponReloaderTwoKatanas::CutRunIfLate()
{
    if (targetsN > 0 && HasFastPauseLeft() && attackTimer > kRunPatience * cooldownFast) {
        isReady = false;  // unannounced: nothing was struck, so the blades are not shown as spent
        attackTimer = 0;
        targetsN = maxTargets;
    }
}

void WeaponReloaderTwoKatanas::StartReload()
{
    attackTimer = 0;
    WeaponReloaderBasic::StartReload();
}

void WeaponReloaderTwoKatanas::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    if (modifyType == WeaponModifyType::MaxTargets) {
        maxTargets = std::get<int>(modifyData);
        targetsN = 0;
    }
}

}  // namespace nightjar
