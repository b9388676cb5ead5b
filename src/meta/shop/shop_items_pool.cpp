/*
 * Holds the shop's stock and the odds by which rarities are drawn from it. The odds yield only a
 * rarity; picking an item of that rarity is left to the caller, which can also ask for the stock
 * as flat lists, narrowed to what is unlocked or not yet taken. Check ties the two halves together
 * by complaining when the stock can't serve what the draws may ask for, so a change to the draws
 * usually needs a look at Check as well.
 */
#include "meta/shop/shop_items_pool.h"

#include "engine/base/enum_names.h"
#include "engine/base/fault.h"
#include "engine/math/random.h"
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(ShopItemsPool);

namespace {

constexpr int kOnboardingWeapons = 3;  // one for each reel
constexpr int kOfferedWeapons = 3;     // a contract's first proposal offers only weapons
// Added to the three offered weapons, this makes 9 different weapons and perks that the stock must
// hold.
constexpr int kFirstDecoys = 6;        // two on each reel of it, weapons and perks, none twice

// The draws of a contract's first proposal.
constexpr float kHeroWeaponOnRight = 0.7f;
constexpr float kLegendaryOnRight = 0.7f;
constexpr float kHeroWeaponInCentre = 0.5f;
constexpr float kLegendaryInCentreForTwo = 0.3f;
constexpr float kEpicInCentre = 0.85f;
constexpr float kLegendaryInCentre = 0.5f;
constexpr float kEpicOnLeft = 0.5f;

// Picks out the results that improve the odds of the next reel in GetRaritiesFirstFloor.
bool IsRareOrOwn(PlayerItem::RarityType rarity)
{
    return rarity == PlayerItem::RarityType::Legendary || rarity == PlayerItem::RarityType::Green;
}

template <class Entries>
void CheckRarities(const Entries& entries, std::string_view what, Complaints& complaints)
{
    using enum PlayerItem::RarityType;
    // These are the three results that DrawRarity can give. Green is not among them, because for
    // weapons it asks for an item of the hero's own instead of shop stock.
    for (const PlayerItem::RarityType rarity : {Normal, Epic, Legendary}) {
        // An entry without an item counts for no rarity, so a list of blank entries brings all
        // three complaints.
        const auto isOfIt = [rarity](const auto& entry) { return entry.Item() && entry.Item()->Rarity() == rarity; };
        if (std::ranges::none_of(entries, isOfIt)) {
            complaints.push_back(
                fmt::format("the shop has no {} of rarity {}, which its draws ask for", what, NameOf(rarity)));
        }
    }
}

}  // namespace

void ShopItemsPool::Describe(Type<ShopItemsPool>& type)
{
    type.Field("chanceOfEpicWeapon", &ShopItemsPool::chanceOfEpicWeapon);
    type.Field("chanceOfLegendaryWeapon", &ShopItemsPool::chanceOfLegendaryWeapon);
    type.Field("chanceOfEpicPerk", &ShopItemsPool::chanceOfEpicPerk);
    type.Field("chanceOfLegendaryPerk", &ShopItemsPool::chanceOfLegendaryPerk);
    type.Field("chanceOfEpicConsumable", &ShopItemsPool::chanceOfEpicConsumable);
    type.Field("chanceOfLegendaryConsumable", &ShopItemsPool::chanceOfLegendaryConsumable);
    type.Field("shopWeapons", &ShopItemsPool::shopWeapons);
    type.Field("shopPerks", &ShopItemsPool::shopPerks);
    type.Field("shopHealthItems", &ShopItemsPool::shopHealthItems);
    type.Field("moneyItem", &ShopItemsPool::moneyItem).Required();
    type.Field("armorItem", &ShopItemsPool::armorItem).Required();
    type.Field("onboardingWeapons", &ShopItemsPool::onboardingWeapons);
    type.Rule(&ShopItemsPool::Check);
}

// Collects all complaints instead of stopping at the first, so each test has to cope with the null
// items and short lists that another one reports.
void ShopItemsPool::Check(Complaints& complaints) const
{
    // ShopItemsGiver reads the second health entry to decide whether to draw among them.
    if (shopHealthItems.Count() < 2) {
        complaints.emplace_back("the shop needs at least two health items");
    }
    if (onboardingWeapons.Count() != kOnboardingWeapons || onboardingWeapons.Contains(nullptr)) {
        complaints.push_back(fmt::format("the first proposal needs exactly {} onboarding weapons", kOnboardingWeapons));
    }
    if (shopWeapons.Count() < kOfferedWeapons) {
        complaints.push_back(fmt::format("a contract's first proposal needs at least {} weapons", kOfferedWeapons));
    }
    if (shopWeapons.Count() + shopPerks.Count() < kOfferedWeapons + kFirstDecoys) {
        complaints.push_back(fmt::format("a contract's first proposal needs at least {} weapons and perks: {} offered "
                                         "and {} different ones spinning past",
                                         kOfferedWeapons + kFirstDecoys, kOfferedWeapons, kFirstDecoys));
    }
    for (const PlayerHealthItemWithChance& entry : shopHealthItems) {
        // Green is the fixed rarity that GetRarityByType gives for health, and the items have to
        // agree with it.
        if (entry.Item() && (entry.Item()->Rarity() != RarityType::Green || entry.Item()->HealthGain() <= 0)) {
            complaints.push_back(
                fmt::format("the health item '{}' must be Green and heal the hero", entry.Item()->ID()));
        }
    }
    if (moneyItem && moneyItem->PossibleMoney().empty()) {
        complaints.push_back(fmt::format("the coin item '{}' needs its possibleMoney", moneyItem->ID()));
    }
    CheckRarities(shopWeapons, "weapon", complaints);
    CheckRarities(shopPerks, "perk", complaints);

    // Such an item never counts as unlocked, so the shop would never offer it.
    List<Ref<PlayerItem>> items;
    std::ranges::transform(shopWeapons, std::back_inserter(items), &PlayerWeaponWithChance::Item);
    std::ranges::transform(shopPerks, std::back_inserter(items), &PlayerPerkWithChance::Item);
    std::ranges::transform(shopHealthItems, std::back_inserter(items), &PlayerHealthItemWithChance::Item);
    items.insert(items.end(), {armorItem, moneyItem});
    items.insert(items.end(), onboardingWeapons.begin(), onboardingWeapons.end());
    // Blank entries are passed over here.
    for (const Ref<PlayerItem>& item : items) {
        if (item && item->HeroSpecific()) {
            complaints.push_back(fmt::format("'{}' belongs to a hero, so the shop can never offer it", item->ID()));
        }
    }
    PlayerPerk::CheckEveryKindIn(GetAllPerks(), "the shop", complaints);
}

// Lists each weapon with its upgrades right behind it, then perks, health, armour and coins. An
// onboarding weapon appears only if it is also a shop weapon.
List<Ref<PlayerItem>> ShopItemsPool::GetAllItems(const ItemsCollection& collection) const
{
    List<Ref<PlayerItem>> items;
    // The inserter refers to the list itself and not to a position in it, so it stays valid while
    // the emplace_back calls grow the list.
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

// Narrows in two steps, first by lock state and then by what is taken; the order of GetAllItems is
// kept.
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

ShopItemsPool::RarityType ShopItemsPool::DrawRarity(float chanceOfEpic, float chanceOfLegendary)
{
    // One draw serves both chances, laid end to end. With 0.1 for Legendary and 0.3 for Epic, a
    // draw below 0.1 is Legendary, one from 0.1 up to 0.4 Epic, and the rest, 0.6 of all, Normal.
    // The two should add up to no more than 1, or Epic gets less than its chance.
    const float draw = Random::Value();
    if (draw < chanceOfLegendary) {
        return RarityType::Legendary;
    }
    return draw < chanceOfLegendary + chanceOfEpic ? RarityType::Epic : RarityType::Normal;
}

// Only weapons, perks and armour are left to chance; the other kinds have one fixed rarity.
ShopItemsPool::RarityType ShopItemsPool::GetRarityByType(ItemGeneralType type) const
{
    switch (type) {
    case ItemGeneralType::Weapon:
        return DrawRarity(chanceOfEpicWeapon, chanceOfLegendaryWeapon);
    case ItemGeneralType::Perk:
        return DrawRarity(chanceOfEpicPerk, chanceOfLegendaryPerk);
    case ItemGeneralType::Armor:
        return DrawRarity(chanceOfEpicConsumable, chanceOfLegendaryConsumable);
    case ItemGeneralType::Health:
        return RarityType::Green;
    case ItemGeneralType::WeaponUpgrade:
        return RarityType::Legendary;
    case ItemGeneralType::Money:
        return RarityType::Normal;
    }
    throw Fault(fmt::format("{} is out of range of the kinds of item", static_cast<int>(type)));
}

// The reels are settled from right to left, since the centre's odds depend on the right one and
// the left one's on the centre. Swapping the steps would change the odds.
List<ShopItemsPool::RarityType> ShopItemsPool::GetRaritiesFirstFloor(int heroWeaponsUnlockedAmount) const
{
    using enum PlayerItem::RarityType;
    const int n = heroWeaponsUnlockedAmount;

    RarityType right = Epic;
    // With n at 2 the right reel is always Green. With n at 1 it is Green in 0.7 of cases,
    // Legendary in 0.3 * 0.7 = 0.21 and Epic in the remaining 0.09. With n at 0 only the second
    // draw counts: 0.7 Legendary, 0.3 Epic.
    if (n >= 1 && (n == 2 || Random::Value() < kHeroWeaponOnRight)) {
        right = Green;
    } else if (Random::Value() < kLegendaryOnRight) {
        right = Legendary;
    }

    std::optional<RarityType> central;
    // Settles the centre in 0.5 + 0.5 * 0.3 = 0.65 of cases; the other 0.35 leave it unset and
    // take the general draw below.
    if (n == 2) {
        if (Random::Value() < kHeroWeaponInCentre) {
            central = Green;
        } else if (Random::Value() < kLegendaryInCentreForTwo) {
            central = Legendary;
        }
    }
    if (!central) {
        if (Random::Value() < kEpicInCentre) {
            // Legendary needs a Legendary or Green right reel. Then the 0.15 that Epic leaves is
            // split evenly, 0.075 each for Legendary and Normal; beside an Epic right reel all of
            // it goes to Normal.
            central = Epic;
        } else if (IsRareOrOwn(right) && Random::Value() < kLegendaryInCentre) {
            central = Legendary;
        } else {
            central = Normal;
        }
    }

    RarityType left = Normal;
    // An Epic or Normal centre always leaves the left reel Normal.
    if (IsRareOrOwn(*central) && Random::Value() < kEpicOnLeft) {
        left = Epic;
    }
    // Listed from left to right, the reverse of the order in which they were drawn.
    return List<RarityType>({left, *central, right});
}

}  // namespace nightjar
