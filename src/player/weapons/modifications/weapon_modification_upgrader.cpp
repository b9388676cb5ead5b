/*
 * Calls each modification's apply hook on the weapon and then subscribes it to the hit and launch
 * events, through which later shots reach it. Upgrades take this path as soon as they are handed
 * over, the intrinsic list from a timer. Init has to come first, since it stores the controller
 * that the hooks receive.
 */
#include "player/weapons/modifications/weapon_modification_upgrader.h"

#include "engine/content/type.h"
#include "foundation/timers/singleton_timer.h"

namespace nightjar {

namespace {

constexpr float kIntrinsicModsDelay = 0.1f;  // seconds

}  // namespace

NIGHTJAR_CLASS(WeaponModificationUpgrader);

void WeaponModificationUpgrader::Describe(Type<WeaponModificationUpgrader>& type)
{
    type.Field("intrinsicMods", &WeaponModificationUpgrader::intrinsicMods);
}

void WeaponModificationUpgrader::Init(Ref<WeaponGameplayController> controller)
{
    myController = controller;
    intrinsicModsEnabled = true;
    // The flag is read when the timer fires, not when it is set, so DisableIntrinsicMods still
    // counts at any moment before that.
    SingletonTimer::AddTimer(kIntrinsicModsDelay, [this, controller] {
        if (controller && intrinsicModsEnabled) {
            ApplyAll(intrinsicMods);
        }
    });
}

void WeaponModificationUpgrader::UpgradeWith(const List<Ref<WeaponModificationSO>>& newUpgrades)
{
    // Only the stored list is replaced; modifications applied earlier keep their subscriptions.
    upgrades = newUpgrades;
    ApplyAll(newUpgrades);
}

void WeaponModificationUpgrader::ApplyAll(const List<Ref<WeaponModificationSO>>& modifications)
{
    for (const Ref<WeaponModificationSO>& modification : modifications) {
        ApplyWeaponModification(*modification);
    }
}

void WeaponModificationUpgrader::ApplyWeaponModification(IWeaponModification& modification)
{
    modification.OnUpgradeApply(myController);
    EventOnHit.Add(&modification, &IWeaponModification::OnHit);
    EventOnProjectileLaunch.Add(&modification, &IWeaponModification::OnProjectileLaunch);
}

}  // namespace nightjar
