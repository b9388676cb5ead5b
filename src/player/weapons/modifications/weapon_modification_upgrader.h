#pragma once

#include "player/weapons/modifications/weapon_upgrader.h"

namespace nightjar {

/// Applies upgrades at once, and the weapon's own modifications a moment after it is equipped. The stored upgrades thus
/// come first and can cancel them; where both set a stat, the weapon's own value holds.
class WeaponModificationUpgrader : public WeaponUpgrader {
public:
    void Init(Ref<WeaponGameplayController> controller) override;
    void UpgradeWith(const List<Ref<WeaponModificationSO>>& newUpgrades) override;
    void DisableIntrinsicMods() override { intrinsicModsEnabled = false; }
    const List<Ref<WeaponModificationSO>>& IntrinsicMods() const override { return intrinsicMods; }

    static void Describe(Type<WeaponModificationUpgrader>& type);

private:
    void ApplyAll(const List<Ref<WeaponModificationSO>>& modifications);
    void ApplyWeaponModification(IWeaponModification& modification);

    List<Ref<WeaponModificationSO>> intrinsicMods;
    Ref<WeaponGameplayController> myController;
    List<Ref<WeaponModificationSO>> upgrades;  // the latest
    bool intrinsicModsEnabled = true;
};

}  // namespace nightjar
