#pragma once

#include "engine/content/type.h"
#include "foundation/random/random_picks.h"

namespace nightjar {

class ItemsCollection;
class PlayerArmorItem;
class PlayerHealthItem;
class PlayerItem;
class PlayerMoneyItem;
class PlayerPerk;
class PlayerWeapon;

/// An entry of the shop's pool. Content may write just the item.
template <class ItemClass>
class ItemWithChance : public IRandom {
public:
    Ref<ItemClass> Item() const { return item; }
    float ReturnChance() const override { return chanceWeight; }

    static void Describe(Type<ItemWithChance>& type)
    {
        type.Field("item", &ItemWithChance::item).Required();
        type.Field("chanceWeight", &ItemWithChance::chanceWeight);
        type.Shorthand("item");
    }

private:
    Ref<ItemClass> item;
    float chanceWeight = 1;
};

/// What the shop may offer to every hero.
class ShopItemsPool : public Asset {
public:
    using PlayerWeaponWithChance = ItemWithChance<PlayerWeapon>;
    using PlayerPerkWithChance = ItemWithChance<PlayerPerk>;
    using PlayerHealthItemWithChance = ItemWithChance<PlayerHealthItem>;

    const List<PlayerWeaponWithChance>& ShopWeapons() const { return shopWeapons; }
    const List<PlayerPerkWithChance>& ShopPerks() const { return shopPerks; }
    const List<PlayerHealthItemWithChance>& ShopHealthItems() const { return shopHealthItems; }
    Ref<PlayerMoneyItem> MoneyItem() const { return moneyItem; }
    Ref<PlayerArmorItem> ArmorItem() const { return armorItem; }

    /// Each weapon followed by its upgrades, then perks, health, armour and coins.
    List<Ref<PlayerItem>> GetAllItems(const ItemsCollection& collection) const;
    List<Ref<PlayerItem>> GetAllUnlockedItems(const ItemsCollection& collection) const;
    List<Ref<PlayerItem>> GetAllAvailableItems(const ItemsCollection& collection,
                                               const List<Ref<PlayerItem>>& takenItems) const;
    List<Ref<PlayerPerk>> GetAllPerks() const;

    static void Describe(Type<ShopItemsPool>& type);

private:
    List<PlayerWeaponWithChance> shopWeapons;
    List<PlayerPerkWithChance> shopPerks;
    List<PlayerHealthItemWithChance> shopHealthItems;
    Ref<PlayerMoneyItem> moneyItem;
    Ref<PlayerArmorItem> armorItem;
};

}  // namespace nightjar
