/*
 * Saves the identifier of the weapon that a hero's upgrade added to the shop, and lets the shop
 * give it free. The menu's event notes his newest weapon before the star is added, the manager's
 * event compares it with the newest one after, and a new identifier goes to the preferences. The
 * shop side then makes its last slot free while that weapon is the selected hero's, and clears the
 * identifier once it has been given.
 */
#include "meta/heroes/hero_weapon_unlocker.h"

#include "engine/prefs/preferences.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_item.h"
#include "meta_screens/heroes/ui_hero_menu.h"

namespace nightjar {

NIGHTJAR_CLASS(HeroWeaponUnlocker);

namespace {

std::string NewestWeaponId(const HeroSO& hero)
{
    // The list is in star order, so its last weapon is the one from the highest star that gave
    // any.
    const List<Ref<PlayerItem>> weapons = hero.GetShopGivenItems();
    return weapons.empty() ? std::string() : weapons.back()->ID();
}

}  // namespace

void HeroWeaponUnlocker::Describe(Type<HeroWeaponUnlocker>& type)
{
    type.Field("heroMenu", &HeroWeaponUnlocker::heroMenu).Required();
    type.Field("heroManager", &HeroWeaponUnlocker::heroManager).Required();
}

void HeroWeaponUnlocker::OnWake()
{
    // The manager subscribes to the menu only when it opens it, so this is heard before the star is added.
    heroMenu->EventUpgrading.Add(this, &HeroWeaponUnlocker::OnHeroUpgrading);
    heroManager->EventHeroWasUpgraded.Add(this, &HeroWeaponUnlocker::OnHeroUpgraded);
}

std::string HeroWeaponUnlocker::lastUnlockedWeaponID()
{
    return Preferences::GetText(PREFS_LAST_UNLOCKED_WEAPON);
}

void HeroWeaponUnlocker::OnHeroUpgrading(Ref<HeroSO> hero)
{
    weaponIdBeforeUpgrade = NewestWeaponId(*hero);
}

void HeroWeaponUnlocker::OnHeroUpgraded(Ref<HeroSO> hero) const
{
    const std::string newest = NewestWeaponId(*hero);
    // If a star brings "bow" after "knife", the two differ and "bow" is saved. A star without a
    // weapon leaves them equal, so one saved earlier keeps waiting.
    if (newest != weaponIdBeforeUpgrade && newest != lastUnlockedWeaponID()) {
        Preferences::SetText(PREFS_LAST_UNLOCKED_WEAPON, newest);
    }
}

bool HeroWeaponUnlocker::HasHeroWeapon() const
{
    const std::string id = lastUnlockedWeaponID();
    const auto isIt = [&id](const Ref<PlayerItem>& item) { return item->ID() == id; };
    return !id.empty() && std::ranges::any_of(heroManager->GetSelectedHero()->GetShopGivenItems(), isIt);
}

Ref<PlayerWeapon> HeroWeaponUnlocker::GetHeroWeapon(const ItemsCollection& items)
{
    return items.GetWeaponById(lastUnlockedWeaponID());
}

List<PurchaseModel> HeroWeaponUnlocker::MakeLastHeroWeaponFree(List<PurchaseModel> slotPurchase)
{
    if (HasHeroWeapon()) {
        // The list must hold at least one slot, for the last one becomes free. The flag is what
        // lets ClearStoredWeapon act.
        slotPurchase.back() = PurchaseModel::Free;
        isWeaponGiven = true;
    }
    return slotPurchase;
}

void HeroWeaponUnlocker::ClearStoredWeapon() const
{
    if (isWeaponGiven) {
        Preferences::SetText(PREFS_LAST_UNLOCKED_WEAPON, "");
    }
}

}  // namespace nightjar
