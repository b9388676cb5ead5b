#pragma once

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/content/described.h"
#include "meta/items/player_inventory_slot.h"

#include <typeinfo>

namespace nightjar {

class PlayerPerk;
class PlayerWeapon;
class PlayerWeaponUpgrade;

/// The inventory's slots: one weapon, ten perks and two weapon upgrades. They are saved whenever something is taken,
/// and are empty in a new level until `LoadItems`.
class PlayerInventoryItems {
public:
    static constexpr std::string_view PREF_CURRENT_WEAPON = "G_Inv_SecondaryWeapon";
    static constexpr std::string_view PREF_PERKS = "G_Inv_Perk_";
    static constexpr std::string_view PREF_UPGRADES = "G_Inv_WeaponUpgrades_";
    static constexpr int MAX_PERK_SLOTS = 10;
    static constexpr int MAX_UPGRADE_SLOTS = 2;

    // Both give the weapon's live copy.
    Event<Ref<PlayerWeapon>> EventWeaponAquired;
    Event<Ref<PlayerWeaponUpgrade>, Ref<PlayerWeapon>> EventUpgradeAquired;

    /// Makes the slots, all empty.
    void Init();
    void LoadItems();
    void SaveItems();
    /// Forgets the saved items; the slots keep theirs.
    static void ClearPrefs();
    void Clear();

    /// With `fullApply` the item is also bought and put into effect. One that finds no slot is not kept.
    void TakeItem(Ref<PlayerItem> item, bool fullApply);
    void SetWeapon(Ref<PlayerWeapon> weapon, bool withApply);
    /// The default weapon takes the slot only if that is empty.
    void SetDefaultWeapon(Ref<PlayerWeapon> newDefaultWeapon, bool withApply);
    void ApplyCurrentWeapon();
    void ApplyWeaponsWithUpgrades();
    /// Puts into effect each held perk that is not in effect yet.
    void ApplyPerks();

    Ref<PlayerWeapon> CurrentWeapon() const;
    Ref<PlayerWeapon> CurrentWeaponInstance() const;
    Ref<PlayerWeapon> DefaultWeapon() const { return defaultWeapon; }
    bool HasWeaponUpgrade() const;
    bool HasFreePerkSlots() const;
    List<Ref<PlayerItem>> GetTakenItems() const;
    List<Ref<PlayerItem>> GetTakenPerks() const;
    List<Ref<PlayerItem>> GetTakenUpgrades() const;
    /// The live copy of the first held perk of exactly this class.
    Ref<PlayerPerk> GetPerkInstance(const std::type_info& perkType) const;

    static void Describe(Type<PlayerInventoryItems>& type);

private:
    PlayerInventorySlot* GetTargetSlot(Ref<PlayerItem> item);
    void RunForAllSlots(const std::function<void(PlayerInventorySlot&)>& slotAction);
    void ApplyItem(Ref<PlayerItem> item) const;

    Ref<ItemsCollection> itemsCollection;
    Ref<PlayerWeapon> defaultWeapon;
    Ref<PlayerWeapon> prevAppliedWeapon;  // the template whose copy is in the hero's hand
    PlayerWeaponSlot weaponSlot{std::string(PREF_CURRENT_WEAPON)};
    List<PlayerPerkSlot> perksSlots;
    List<PlayerWeaponUpgradeSlot> upgradesSlots;
};

}  // namespace nightjar
