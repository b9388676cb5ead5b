/*
 * Turns a kind and a rarity into one concrete item for a reel. Weapons and perks take the same
 * path: a list of exclusions is built from the hero and the offer, locked entries are added to it,
 * the rest is grouped by rarity, and one item is drawn from the group that fits best. The other
 * kinds come straight from the pool or the catalogue and ignore the rarity. Nothing is remembered
 * between calls, so the caller has to pass an up-to-date offer for repeats to be avoided.
 */
#include "meta/shop/shop_items_giver.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "foundation/random/random_picks.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon_upgrade.h"
#include "meta/shop/proposal_items.h"
#include "meta/shop/shop_items_pool.h"
#include "player/perks/player_perk.h"

#include <fmt/format.h>

#include <map>
#include <typeinfo>

namespace nightjar {

NIGHTJAR_CLASS(ShopItemsGiver);

namespace {

using RarityType = PlayerItem::RarityType;

// The search for a rarity counts through the enum's numeric values between these two, so a rarity
// numbered outside them would never be found.
constexpr auto kLowestRarity = static_cast<int>(RarityType::Green);
constexpr auto kHighestRarity = static_cast<int>(RarityType::Legendary);

/// A group, only if it holds an item.
const List<Ref<PlayerItem>>* FindForRarity(const std::map<RarityType, List<Ref<PlayerItem>>>& itemsByRarity,
                                           RarityType rarity)
{
    const auto found = itemsByRarity.find(rarity);
    return found != itemsByRarity.end() && !found->second.empty() ? &found->second : nullptr;
}

// Duplicates do no harm here, as the result is only searched with Contains.
void Exclude(List<Ref<PlayerItem>>& exclude, const List<Ref<PlayerItem>>& more)
{
    exclude.insert(exclude.end(), more.begin(), more.end());
}

// A list of a derived item type is a different type from a list of PlayerItem references, so the
// elements are converted one by one into a new list.
template <class Item>
List<Ref<PlayerItem>> AsItems(const List<Ref<Item>>& items)
{
    return List<Ref<PlayerItem>>(std::vector<Ref<PlayerItem>>(items.begin(), items.end()));
}

}  // namespace

void ShopItemsGiver::Describe(Type<ShopItemsGiver>& type)
{
    type.Field("inventory", &ShopItemsGiver::inventory).Required();
    type.Field("itemsCollection", &ShopItemsGiver::itemsCollection).Required();
    type.Field("pool", &ShopItemsGiver::pool).Required();
}

// The pool's Check asks for exactly three onboarding weapons, so `i` runs from 0 to 2.
Ref<PlayerWeapon> ShopItemsGiver::GetOnboardingItem(int i) const
{
    return pool->OnboardingWeapons()[i];
}

List<ShopItemsGiver::RarityType> ShopItemsGiver::GetRaritiesFirstFloor(int heroWeaponsUnlockedAmount) const
{
    return pool->GetRaritiesFirstFloor(heroWeaponsUnlockedAmount);
}

Ref<PlayerItem> ShopItemsGiver::GetRandomItemOfType(const ShopItems& shopItems, ItemGeneralType generalType,
                                                    RarityType rarity) const
{
    switch (generalType) {
    case ItemGeneralType::Weapon:
        return GetRandomWeapon(shopItems, rarity);
    case ItemGeneralType::Perk:
        return GetRandomPerk(shopItems, rarity);
    case ItemGeneralType::Health:
        return GetHealthItem();
    case ItemGeneralType::Armor:
        return pool->ArmorItem();
    case ItemGeneralType::Money:
        return pool->MoneyItem();
    case ItemGeneralType::WeaponUpgrade:
        return itemsCollection->GetWeaponUpgrade(inventory->CurrentWeapon());
    }
    // Reached only by a value that is none of the enumerators, such as a bad cast from a number.
    throw Fault(fmt::format("generalType {} is out of range", static_cast<int>(generalType)));
}

// Until the second entry is unlocked, the answer is fixed to the first; from then on the draw is
// over the list. It needs two entries, the number that the pool's Check insists on.
Ref<PlayerItem> ShopItemsGiver::GetHealthItem() const
{
    const auto& entries = pool->ShopHealthItems();
    if (entries[1].Item()->IsUnlocked()) {
        return FrameworkExtensions::Random(entries).Item();
    }
    return entries[0].Item();
}

List<Ref<PlayerItem>> ShopItemsGiver::GetItemsForTargetRarityOrWorse(const List<Ref<PlayerItem>>& items,
                                                                     const List<Ref<PlayerItem>>& exclude,
                                                                     RarityType targetRarity)
{
    std::map<RarityType, List<Ref<PlayerItem>>> itemsByRarity;
    for (const Ref<PlayerItem>& item : items) {
        if (!exclude.Contains(item)) {
            itemsByRarity[item->Rarity()].push_back(item);
        }
    }
    const int target = static_cast<int>(targetRarity);
    // For a Green target this looks at Green alone, and the climb below does the rest.
    for (int rarity = target; rarity >= kLowestRarity; --rarity) {
        if (const auto* group = FindForRarity(itemsByRarity, static_cast<RarityType>(rarity))) {
            // Returned as a copy, because the groups die with this call's map.
            return *group;
        }
    }
    // Reached only when the target and all below it are empty. A Legendary target starts past the
    // upper bound, so the loop is skipped and the result is empty.
    for (int rarity = target + 1; rarity <= kHighestRarity; ++rarity) {
        if (const auto* group = FindForRarity(itemsByRarity, static_cast<RarityType>(rarity))) {
            return *group;
        }
    }
    return {};
}

// Works in up to three steps: the hero's own weapon if Green is asked for, then a shop weapon
// clear of all exclusions, then one with the exclusions relaxed.
Ref<PlayerItem> ShopItemsGiver::GetRandomWeapon(const ShopItems& shopItems, RarityType rarity) const
{
    if (rarity == RarityType::Green) {
        // Legendary is the upper bound of the search, so it admits an own weapon of any rarity up
        // to the highest. When none qualifies, the request goes on as an ordinary one for
        // Legendary.
        if (const Ref<PlayerItem> own =
                TryGetHeroSpecificItem(shopItems, RarityType::Legendary, ItemGeneralType::Weapon)) {
            return own;
        }
        rarity = RarityType::Legendary;
    }

    const Ref<HeroSO> hero = HeroManager::Instance()->GetSelectedHero();
    List<Ref<PlayerItem>> exclude = shopItems.GetItems();
    // Places of the offer that are not filled yet come as null.
    std::erase(exclude, nullptr);
    exclude.push_back(inventory->DefaultWeapon());
    if (const Ref<PlayerWeapon> current = inventory->CurrentWeapon()) {
        exclude.push_back(current);
    }
    Exclude(exclude, AsItems(hero->CurrentSkin().ExcludeFromShopWeapons()));
    // Keeps the hero's own items out of the ordinary draw; they come from the Green request above.
    Exclude(exclude, hero->GetShopGivenItems());
    if (const Ref<PlayerItem> weapon = GetRandomWeapon(exclude, true, rarity)) {
        return weapon;
    }
    // Only the default weapon is still kept out, so a weapon that is already offered or held can
    // come up here before the method gives up and returns none.
    if (const Ref<PlayerItem> weapon = GetRandomWeapon({inventory->DefaultWeapon()}, true, rarity)) {
        return weapon;
    }
    Log::Error("Something gone wrong!!!");
    return {};
}

// Takes `exclude` by value, as it adds the weapons whose lock state is not the wanted one, and the
// caller's list must stay as it was.
Ref<PlayerItem> ShopItemsGiver::GetRandomWeapon(List<Ref<PlayerItem>> exclude, bool unlocked, RarityType rarity) const
{
    for (const Ref<PlayerItem>& weapon : ShopWeapons()) {
        if (weapon->IsUnlocked() != unlocked) {
            exclude.push_back(weapon);
        }
    }
    return GetRandomWeapon(exclude, rarity);
}

Ref<PlayerItem> ShopItemsGiver::GetRandomWeapon(const List<Ref<PlayerItem>>& exclude, RarityType targetRarity) const
{
    const List<Ref<PlayerItem>> candidates = GetItemsForTargetRarityOrWorse(ShopWeapons(), exclude, targetRarity);
    // Choose may draw at random from the candidates, so it must not be reached with an empty list.
    if (candidates.empty()) {
        return {};
    }
    const bool named = itemsCollection->IsWeapon(Preferences::GetText(PREF_LastItemUnlocked));
    return Choose(candidates, ShopWeapons(), named);
}

Ref<PlayerItem> ShopItemsGiver::TryGetHeroSpecificItem(const ShopItems& shopItems, RarityType targetRarity,
                                                       ItemGeneralType generalTypeEnum) const
{
    // Other kinds have no hero items to look for, and leave with none.
    const std::type_info* sought = nullptr;
    if (generalTypeEnum == ItemGeneralType::Weapon) {
        sought = &typeid(PlayerWeapon);
    } else if (generalTypeEnum == ItemGeneralType::Perk) {
        sought = &typeid(PlayerPerk);
    } else {
        return {};
    }

    // The first item found at the best rarity goes in twice, so it is twice as likely as each later one.
    const List<Ref<PlayerItem>> taken = inventory->GetTakenItems();
    List<Ref<PlayerItem>> draw;
    // One below the lowest rarity, so the first item that qualifies always starts a new draw.
    int best = kLowestRarity - 1;
    for (const Ref<PlayerItem>& item : HeroManager::Instance()->GetSelectedHero()->GetShopGivenItems()) {
        const PlayerItem& candidate = *item;
        const int rarity = static_cast<int>(candidate.Rarity());
        // The types must match exactly: an item of a class derived from the sought one does not
        // qualify.
        const bool qualifies = typeid(candidate) == *sought && !shopItems.Contains(item) && !taken.Contains(item) &&
                               rarity <= static_cast<int>(targetRarity);
        if (!qualifies || rarity < best) {
            continue;
        }
        // A better rarity throws away all that was collected before. If A, B and C share the best
        // rarity, the draw holds A, A, B, C: A has a chance of 1/2, B and C 1/4 each.
        if (rarity > best) {
            best = rarity;
            draw = List<Ref<PlayerItem>>({item, item});
        } else {
            draw.push_back(item);
        }
    }
    return draw.empty() ? nullptr : FrameworkExtensions::Random(draw);
}

// Unlike weapons, perks get no second try with relaxed exclusions: when all are held, offered or
// locked, the result is none.
Ref<PlayerItem> ShopItemsGiver::GetRandomPerk(const ShopItems& shopItems, RarityType rarity) const
{
    List<Ref<PlayerItem>> exclude = inventory->GetTakenPerks();
    Exclude(exclude, shopItems.GetItems());
    std::erase(exclude, nullptr);
    return GetRandomPerkTemplate(exclude, true, rarity);
}

// The counterpart of the weapon overload with the same parameters: perks in the wrong lock state
// join the private copy of the exclusions.
Ref<PlayerItem> ShopItemsGiver::GetRandomPerkTemplate(List<Ref<PlayerItem>> exclude, bool unlocked,
                                                      RarityType rarity) const
{
    for (const Ref<PlayerItem>& perk : ShopPerks()) {
        if (perk->IsUnlocked() != unlocked) {
            exclude.push_back(perk);
        }
    }
    return GetRandomPerkTemplate(exclude, rarity);
}

Ref<PlayerItem> ShopItemsGiver::GetRandomPerkTemplate(const List<Ref<PlayerItem>>& exclude, RarityType rarity) const
{
    const List<Ref<PlayerItem>> candidates = GetItemsForTargetRarityOrWorse(ShopPerks(), exclude, rarity);
    if (candidates.empty()) {
        return {};
    }
    const bool named = itemsCollection->IsPerk(Preferences::GetText(PREF_LastItemUnlocked));
    return Choose(candidates, ShopPerks(), named);
}

Ref<PlayerItem> ShopItemsGiver::Choose(const List<Ref<PlayerItem>>& candidates,
                                       const List<Ref<PlayerItem>>& shopEntries, bool namedInCatalogue)
{
    if (namedInCatalogue) {
        const std::string id = Preferences::GetText(PREF_LastItemUnlocked);
        const auto named =
            std::ranges::find_if(shopEntries, [&id](const Ref<PlayerItem>& entry) { return entry->ID() == id; });
        // An id that no shop entry carries falls through to the random draw. Both callers have
        // made sure by then that there is a candidate.
        if (named != shopEntries.end()) {
            return *named;
        }
    }
    return FrameworkExtensions::Random(candidates);
}

// Built anew on each call, in the order of the pool's entries, which carries through to the groups
// by rarity.
List<Ref<PlayerItem>> ShopItemsGiver::ShopWeapons() const
{
    List<Ref<PlayerItem>> weapons;
    std::ranges::transform(pool->ShopWeapons(), std::back_inserter(weapons),
                           &ShopItemsPool::PlayerWeaponWithChance::Item);
    return weapons;
}

List<Ref<PlayerItem>> ShopItemsGiver::ShopPerks() const
{
    return AsItems(pool->GetAllPerks());
}

}  // namespace nightjar
