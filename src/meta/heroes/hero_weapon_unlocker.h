#pragma once

#include "engine/scene/component.h"
#include "meta/shop/purchase_model.h"

namespace nightjar {

class HeroManager;
class HeroSO;
class ItemsCollection;
class PlayerWeapon;
class UIHeroMenu;

/// Remembers the weapon that a hero's latest star unlocked, so that the shop's next offer can give it to him free.
class HeroWeaponUnlocker : public Component {
public:
    static constexpr std::string_view PREFS_LAST_UNLOCKED_WEAPON = "LastWeaponUnlocked";

    /// Whether one is waiting, and is the selected hero's.
    bool HasHeroWeapon() const;
    static Ref<PlayerWeapon> GetHeroWeapon(const ItemsCollection& items);
    List<PurchaseModel> MakeLastHeroWeaponFree(List<PurchaseModel> slotPurchase);
    /// Forgets the weapon, if it has been offered.
    void ClearStoredWeapon() const;

    static void Describe(Type<HeroWeaponUnlocker>& type);

private:
    void OnWake() override;
    /// Hears of an upgrade from the menu, before the manager adds the star.
    void OnHeroUpgrading(Ref<HeroSO> hero);
    void OnHeroUpgraded(Ref<HeroSO> hero) const;
    static std::string lastUnlockedWeaponID();

    Ref<UIHeroMenu> heroMenu;
    Ref<HeroManager> heroManager;
    std::string weaponIdBeforeUpgrade;
    bool isWeaponGiven = false;
};

}  // namespace nightjar
