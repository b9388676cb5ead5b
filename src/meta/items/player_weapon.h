#pragma once

#include "meta/items/player_persistent_item.h"

namespace nightjar {

class PlayerSkinHost;
class WeaponGameplayController;
class WeaponSkinX;

/// A weapon as an item. Applying it puts a copy in the hero's hand, with the further copies that its look asks for: a
/// twin for the other hand, or a pair for the shoulders. Only the first copy attacks.
class PlayerWeapon : public PlayerPersistentItem {
public:
    /// Hangs `weapon`, a live copy, on a character.
    static void CreateWeapon(Ref<PlayerSkinHost> skinHost, Ref<PlayerWeapon> weapon);

    Ref<WeaponGameplayController> MyWeaponGameplay() const { return myWeaponGameplay; }
    Ref<WeaponSkinX> MyWeaponSkin() const { return myWeaponSkin; }

    PlayerItemShopInfo GetShopInfo() const override { return {.sprite = DescriptionSprite()}; }

    static void Describe(Type<PlayerWeapon>& type);

private:
    Ref<Transform> GetParent() override { return {}; }
    void OnPostInstantiate() override;
    void OnPreClear() override;

    Ref<WeaponGameplayController> myWeaponGameplay;
    Ref<WeaponSkinX> myWeaponSkin;
};

}  // namespace nightjar
