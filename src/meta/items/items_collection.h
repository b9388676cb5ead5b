#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

namespace nightjar {

class ItemsCostDataSO;
class PlayerItem;
class PlayerPerk;
class PlayerWeapon;
class PlayerWeaponUpgrade;

/// The catalogue, which turns an identifier back into its item. Whatever is missing here is lost from the inventory
/// at the next level; only a hero's default weapon can do without. A lookup that finds nothing gives none.
class ItemsCollection : public Asset {
public:
    class WeaponWithUpgrades {
    public:
        Ref<PlayerWeapon> Weapon() const { return weapon; }
        const List<Ref<PlayerWeaponUpgrade>>& Upgrades() const { return upgrades; }

        static void Describe(Type<WeaponWithUpgrades>& type);

    private:
        Ref<PlayerWeapon> weapon;
        List<Ref<PlayerWeaponUpgrade>> upgrades;
    };

    Ref<PlayerWeapon> GetWeaponById(std::string_view id) const;
    bool IsWeapon(std::string_view id) const { return static_cast<bool>(GetWeaponById(id)); }
    /// Counts round the list.
    Ref<PlayerWeapon> GetWeaponInArray(int index) const;
    /// One of its upgrades, at random.
    Ref<PlayerWeaponUpgrade> GetWeaponUpgrade(Ref<PlayerWeapon> playerWeapon) const;
    /// Empty for a weapon that is not listed.
    List<Ref<PlayerWeaponUpgrade>> GetWeaponUpgrades(Ref<PlayerWeapon> playerWeapon) const;
    Ref<PlayerWeaponUpgrade> GetUpgradesById(std::string_view id) const;

    Ref<PlayerPerk> GetPerkById(std::string_view id) const;
    bool IsPerk(std::string_view id) const { return static_cast<bool>(GetPerkById(id)); }
    Ref<PlayerPerk> GetPerk(int i) const { return perks[i]; }

    /// Each weapon followed by its upgrades, then the perks, then the rest.
    List<Ref<PlayerItem>> GetAllItems() const;
    Ref<PlayerItem> GetItemById(std::string_view itemId) const;
    List<Ref<PlayerItem>> FromInstancedToTemplates(const List<Ref<PlayerItem>>& itemsInstance) const;
    /// In coins.
    int GetItemCost(std::string_view id) const;
    /// The table of prices, for the authoring rules that need more than a price.
    Ref<ItemsCostDataSO> CostData() const { return itemsCostDataSO; }

    // These reach the weapons, their upgrades and the perks.
    void Load() const;
    void Save() const;
    void Clear() const;

    static void Describe(Type<ItemsCollection>& type);

private:
    const WeaponWithUpgrades* FindEntry(std::string_view weaponId) const;
    List<Ref<PlayerItem>> SlotItems() const;
    void Check(Complaints& complaints) const;

    Ref<ItemsCostDataSO> itemsCostDataSO;
    List<WeaponWithUpgrades> weapons;
    List<Ref<PlayerPerk>> perks;
    List<Ref<PlayerItem>> otherItems;
};

}  // namespace nightjar
