#pragma once

#include "engine/content/type.h"
#include "foundation/random/random_picks.h"
#include "meta/items/player_item.h"
#include "meta/shop/item_general_type.h"

namespace nightjar {

class ItemsCollection;
class PlayerArmorItem;
class PlayerHealthItem;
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

/// What the shop may offer to every hero, and how likely each rarity is. The weights of the entries are kept, but
/// every draw is even.
class ShopItemsPool : public Asset {
public:
    using PlayerWeaponWithChance = ItemWithChance<PlayerWeapon>;
    using PlayerPerkWithChance = ItemWithChance<PlayerPerk>;
    using PlayerHealthItemWithChance = ItemWithChance<PlayerHealthItem>;
    using RarityType = PlayerItem::RarityType;

    const List<PlayerWeaponWithChance>& ShopWeapons() const { return shopWeapons; }
    const List<PlayerPerkWithChance>& ShopPerks() const { return shopPerks; }
    const List<PlayerHealthItemWithChance>& ShopHealthItems() const { return shopHealthItems; }
    Ref<PlayerMoneyItem> MoneyItem() const { return moneyItem; }
    Ref<PlayerArmorItem> ArmorItem() const { return armorItem; }
    /// Those of a run's very first proposal.
    const List<Ref<PlayerWeapon>>& OnboardingWeapons() const { return onboardingWeapons; }

    /// Each weapon followed by its upgrades, then perks, health, armour and coins.
    List<Ref<PlayerItem>> GetAllItems(const ItemsCollection& collection) const;
    List<Ref<PlayerItem>> GetAllUnlockedItems(const ItemsCollection& collection) const;
    List<Ref<PlayerItem>> GetAllAvailableItems(const ItemsCollection& collection,
                                               const List<Ref<PlayerItem>>& takenItems) const;
    List<Ref<PlayerPerk>> GetAllPerks() const;

    /// A rarity for an offer of this kind, drawn by the chances.
    RarityType GetRarityByType(ItemGeneralType type) const;
    /// Left, centre and right of a contract's first proposal, for a hero who has this many weapons of his own for the
    /// shop to give. Green stands for his own.
    List<RarityType> GetRaritiesFirstFloor(int heroWeaponsUnlockedAmount) const;

    static void Describe(Type<ShopItemsPool>& type);

private:
    static RarityType DrawRarity(float chanceOfEpic, float chanceOfLegendary);
    void Check(Complaints& complaints) const;

    float chanceOfEpicWeapon = 0.4f;
    float chanceOfLegendaryWeapon = 0.2f;
    float chanceOfEpicPerk = 0.4f;
    float chanceOfLegendaryPerk = 0.2f;
    float chanceOfEpicConsumable = 0.4f;
    float chanceOfLegendaryConsumable = 0.2f;
    List<PlayerWeaponWithChance> shopWeapons;
    List<PlayerPerkWithChance> shopPerks;
    List<PlayerHealthItemWithChance> shopHealthItems;
    Ref<PlayerMoneyItem> moneyItem;
    Ref<PlayerArmorItem> armorItem;
    List<Ref<PlayerWeapon>> onboardingWeapons;
};

}  // namespace nightjar
