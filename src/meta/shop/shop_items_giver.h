#pragma once

#include "engine/scene/component.h"
#include "meta/items/player_item.h"
#include "meta/shop/item_general_type.h"

namespace nightjar {

class ItemsCollection;
class PlayerInventory;
class PlayerWeapon;
class ShopItems;
class ShopItemsPool;

/// Draws the item that a reel offers, of the kind and rarity that the proposal asks for. It keeps clear of what the
/// hero holds and of what the offer shows already, and falls back to a lower rarity, then a higher one, when the one
/// asked for has nothing left.
class ShopItemsGiver : public Component {
public:
    using RarityType = PlayerItem::RarityType;

    /// Names the item to offer whenever it can be. Nothing writes it.
    static constexpr std::string_view PREF_LastItemUnlocked = "LastUnlocked";

    Ref<PlayerWeapon> GetOnboardingItem(int i) const;
    List<RarityType> GetRaritiesFirstFloor(int heroWeaponsUnlockedAmount) const;
    /// None when nothing is left to offer. Green asks for a weapon of the hero's own.
    Ref<PlayerItem> GetRandomItemOfType(const ShopItems& shopItems, ItemGeneralType generalType,
                                        RarityType rarity) const;

    /// Of `items` without `exclude`, in list order, those of the rarity nearest `targetRarity` that has any: it, then
    /// each lower one, then each higher one.
    static List<Ref<PlayerItem>> GetItemsForTargetRarityOrWorse(const List<Ref<PlayerItem>>& items,
                                                                const List<Ref<PlayerItem>>& exclude,
                                                                RarityType targetRarity);

    static void Describe(Type<ShopItemsGiver>& type);

private:
    Ref<PlayerItem> GetRandomWeapon(const ShopItems& shopItems, RarityType rarity) const;
    Ref<PlayerItem> GetRandomWeapon(List<Ref<PlayerItem>> exclude, bool unlocked, RarityType rarity) const;
    Ref<PlayerItem> GetRandomWeapon(const List<Ref<PlayerItem>>& exclude, RarityType targetRarity) const;
    Ref<PlayerItem> TryGetHeroSpecificItem(const ShopItems& shopItems, RarityType targetRarity,
                                           ItemGeneralType generalTypeEnum) const;
    Ref<PlayerItem> GetRandomPerk(const ShopItems& shopItems, RarityType rarity) const;
    Ref<PlayerItem> GetRandomPerkTemplate(List<Ref<PlayerItem>> exclude, bool unlocked, RarityType rarity) const;
    Ref<PlayerItem> GetRandomPerkTemplate(const List<Ref<PlayerItem>>& exclude, RarityType rarity) const;
    Ref<PlayerItem> GetHealthItem() const;

    List<Ref<PlayerItem>> ShopWeapons() const;
    List<Ref<PlayerItem>> ShopPerks() const;
    /// The shop's entry that "LastUnlocked" names, when the catalogue knows it as such; otherwise any candidate.
    static Ref<PlayerItem> Choose(const List<Ref<PlayerItem>>& candidates, const List<Ref<PlayerItem>>& shopEntries,
                                  bool namedInCatalogue);

    Ref<PlayerInventory> inventory;
    Ref<ItemsCollection> itemsCollection;
    Ref<ShopItemsPool> pool;
};

}  // namespace nightjar
