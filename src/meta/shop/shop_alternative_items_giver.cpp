/*
 * Fills the strips that spin past before the reels stop. Preparation gathers one list of
 * candidates for the whole proposal; a reel then draws a kind from its own weighted list, and an
 * item of that kind from the candidates. The reels share the candidates and drawing shrinks them,
 * so preparation must come first for a new proposal, and a reel served later has fewer weapons and
 * perks to show.
 */
#include "meta/shop/shop_alternative_items_giver.h"

#include "engine/base/fault.h"
#include "engine/content/type.h"
#include "foundation/random/random_picks.h"
#include "levels/progression/level_manager.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon_upgrade.h"
#include "meta/shop/proposal_items.h"
#include "meta/shop/shop_items_pool.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(ShopAlternativeItemsGiver);

namespace {

bool IsOfKind(const Ref<PlayerItem>& item, ItemGeneralType kind)
{
    return GeneralTypeOf(*item) == kind;
}

}  // namespace

void ShopAlternativeItemsGiver::Describe(Type<ShopAlternativeItemsGiver>& type)
{
    type.Field("itemsCollection", &ShopAlternativeItemsGiver::itemsCollection).Required();
    type.Field("shopPool", &ShopAlternativeItemsGiver::shopPool).Required();
    type.Field("inventory", &ShopAlternativeItemsGiver::inventory).Required();
}

// The list is rebuilt from nothing, so items that the strips of an earlier proposal used up come
// back if they still qualify.
void ShopAlternativeItemsGiver::PrepareForPossibleItemsForSlot(const ShopItems& shopItems)
{
    const List<Ref<PlayerItem>> taken = inventory->GetTakenItems();
    availableItems.clear();
    for (const Ref<PlayerItem>& item : shopPool->GetAllUnlockedItems(*itemsCollection)) {
        if (!taken.Contains(item) && !availableItems.Contains(item)) {
            availableItems.push_back(item);
        }
    }
    // Armour and health may spin past their own reel.
    std::erase_if(availableItems, [&](const Ref<PlayerItem>& item) {
        const auto kind = GeneralTypeOf(*item);
        const bool repeatable = kind == ItemGeneralType::Armor || kind == ItemGeneralType::Health;
        return !repeatable && shopItems.Contains(item);
    });
}

List<ItemGeneralType> ShopAlternativeItemsGiver::GetAllItemTypesForSlot(int slotIndex) const
{
    using enum ItemGeneralType;
    // Here the slot index plays no part: a weapon has 3 shares in 5, a perk and armour 1 in 5
    // each. Once the weapons run out, their three entries go together and the other two kinds have
    // half each.
    if (LevelManager::GetProposal().n == 0) {
        return List<ItemGeneralType>({Weapon, Weapon, Weapon, Perk, Armor});
    }
    switch (slotIndex) {
    case 0:
        return List<ItemGeneralType>({Perk, Perk, Perk, Armor, Health});
    case 1:
        return List<ItemGeneralType>({Perk, Armor, Health});
    case 2:
        if (inventory->CurrentWeapon()) {
            return List<ItemGeneralType>({Armor, Weapon});
        }
        return List<ItemGeneralType>({Weapon, Weapon, Weapon, Weapon});
    default:
        // With no kinds to draw from, GetPossibleItemsForSlot returns an empty strip at once.
        return {};
    }
}

List<Ref<PlayerItem>> ShopAlternativeItemsGiver::GetPossibleItemsForSlot(int slotIndex, int itemsToGenerate)
{
    List<ItemGeneralType> types = GetAllItemTypesForSlot(slotIndex);
    List<Ref<PlayerItem>> result;
    // A round either adds an item or strikes a kind from this call's own copy of the list, so the
    // loop ends even when the candidates can't fill the strip.
    while (result.Count() < itemsToGenerate && !types.empty()) {
        const ItemGeneralType chosen = FrameworkExtensions::Random(types);
        TryAddItem(chosen, types, availableItems, result);
    }
    return result;
}

void ShopAlternativeItemsGiver::TryAddItem(ItemGeneralType chosenType, List<ItemGeneralType>& typesForSlot,
                                           List<Ref<PlayerItem>>& unlockedItems, List<Ref<PlayerItem>>& allItems) const
{
    switch (chosenType) {
    case ItemGeneralType::Weapon:
    case ItemGeneralType::Perk:
    case ItemGeneralType::Health:
    case ItemGeneralType::Armor:
    case ItemGeneralType::Money: {
        List<Ref<PlayerItem>> candidates;
        std::ranges::copy_if(unlockedItems, std::back_inserter(candidates),
                             [chosenType](const Ref<PlayerItem>& item) { return IsOfKind(item, chosenType); });
        if (candidates.empty()) {
            // Strikes all entries of the kind; if one stayed, the draw could land again on a kind
            // that has nothing to give.
            std::erase(typesForSlot, chosenType);
            return;
        }
        const Ref<PlayerItem> chosen = FrameworkExtensions::Random(candidates);
        allItems.push_back(chosen);
        // Armour, health and coins stay in the list, so a single piece of armour can fill several
        // places of one strip. A weapon or perk is gone for the later reels too, since the caller
        // passes the shared candidates.
        if (chosenType == ItemGeneralType::Weapon || chosenType == ItemGeneralType::Perk) {
            unlockedItems.Remove(chosen);
        }
        return;
    }
    case ItemGeneralType::WeaponUpgrade: {
        const Ref<PlayerItem> upgrade = itemsCollection->GetWeaponUpgrade(inventory->CurrentWeapon());
        allItems.push_back(upgrade);
        unlockedItems.Remove(upgrade);
        std::erase(typesForSlot, ItemGeneralType::WeaponUpgrade);
        return;
    }
    }
    throw Fault(fmt::format("chosenType {} is out of range", static_cast<int>(chosenType)));
}

}  // namespace nightjar
