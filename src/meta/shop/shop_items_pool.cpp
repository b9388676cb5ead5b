#include "meta/shop/shop_items_pool.h"

#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

namespace nightjar {

NIGHTJAR_CLASS(ShopItemsPool);

void ShopItemsPool::Describe(Type<ShopItemsPool>& type)
{
    type.Field("shopWeapons", &ShopItemsPool::shopWeapons);
    type.Field("shopPerks", &ShopItemsPool::shopPerks);
    type.Field("shopHealthItems", &ShopItemsPool::shopHealthItems);
    type.Field("moneyItem", &ShopItemsPool::moneyItem).Required();
    type.Field("armorItem", &ShopItemsPool::armorItem).Required();
    type.Rule([](const ShopItemsPool& pool, Complaints& complaints) {
        if (pool.shopHealthItems.Count() < 2) {
            complaints.emplace_back("the shop needs at least two health items");
        }
        PlayerPerk::CheckEveryKindIn(pool.GetAllPerks(), "the shop", complaints);
    });
}

List<Ref<PlayerItem>> ShopItemsPool::GetAllItems(const ItemsCollection& collection) const
{
    List<Ref<PlayerItem>> items;
    const auto end = std::back_inserter(items);
    for (const PlayerWeaponWithChance& entry : shopWeapons) {
        items.emplace_back(entry.Item());
        std::ranges::copy(collection.GetWeaponUpgrades(entry.Item()), end);
    }
    std::ranges::copy(GetAllPerks(), end);
    std::ranges::transform(shopHealthItems, end, &PlayerHealthItemWithChance::Item);
    items.emplace_back(armorItem);
    items.emplace_back(moneyItem);
    return items;
}

List<Ref<PlayerItem>> ShopItemsPool::GetAllUnlockedItems(const ItemsCollection& collection) const
{
    List<Ref<PlayerItem>> items = GetAllItems(collection);
    std::erase_if(items, std::not_fn(&PlayerItem::IsUnlocked));
    return items;
}

List<Ref<PlayerItem>> ShopItemsPool::GetAllAvailableItems(const ItemsCollection& collection,
                                                          const List<Ref<PlayerItem>>& takenItems) const
{
    List<Ref<PlayerItem>> items = GetAllUnlockedItems(collection);
    std::erase_if(items, [&](const Ref<PlayerItem>& item) { return takenItems.Contains(item); });
    return items;
}

List<Ref<PlayerPerk>> ShopItemsPool::GetAllPerks() const
{
    List<Ref<PlayerPerk>> perks;
    std::ranges::transform(shopPerks, std::back_inserter(perks), &PlayerPerkWithChance::Item);
    return perks;
}

}  // namespace nightjar
