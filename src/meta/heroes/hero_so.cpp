/*
 * Holds a hero's authored data and derives his state from a few saved numbers: whether he is
 * unlocked, his stars and his stored weapon. Health, prices and unlocked abilities are looked up
 * by a count of stars. StoreItem packs a weapon into one number, which GetStoredItem and
 * isStoredItemUpgraded unpack. The methods that save write to the preferences and not to the
 * asset, so they are const.
 */
#include "meta/heroes/hero_so.h"

#include "engine/prefs/preferences.h"
#include "engine/render/sprite.h"
#include "meta/economy/assets_manager.h"
#include "meta/items/player_item.h"
#include "publisher/game_messages.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(HeroSO);

namespace {

// An entry of 250 in the health table is 25 units of health.
constexpr float kShownHealthPerUnit = 10;

// A stored weapon is saved as its place among the hero's own, counted from 1, and times this if it was upgraded.
constexpr int kUpgradedFactor = 10;
// Must stay below kUpgradedFactor, or a plain tenth weapon would be saved as 10 and read as an
// upgraded first one.
constexpr int kMostOwnWeapons = 2;

}  // namespace

void HeroSO::Describe(Type<HeroSO>& type)
{
    type.Field("heroID", &HeroSO::heroID).Required();
    type.Field("locHeroName", &HeroSO::locHeroName).Required();
    type.Field("rarity", &HeroSO::rarity);
    type.Field("healthByUpgrades", &HeroSO::healthByUpgrades);
    type.Field("abilitiesByStar", &HeroSO::abilitiesByStar);
    type.Field("skin", &HeroSO::skin).Required();
    type.Field("masterSkin", &HeroSO::masterSkin).Required();
    type.Field("iconSprite", &HeroSO::iconSprite).Required();
    type.Field("skinSprite", &HeroSO::skinSprite).Required();
    type.Field("masterSkinSprite", &HeroSO::masterSkinSprite).Required();
    type.Field("availableByDefault", &HeroSO::availableByDefault);
    type.Field("isComingSoon", &HeroSO::isComingSoon);
    type.Field("isOnboardingHero", &HeroSO::isOnboardingHero);
    type.Field("unlockCost", &HeroSO::unlockCost);
    type.Field("unlockPowerCost", &HeroSO::unlockPowerCost);
    type.Rule(&HeroSO::Check);
}

void HeroSO::Check(Complaints& complaints) const
{
    // Health is read by the count of stars, and no stars is an entry too, hence 11.
    if (healthByUpgrades.Count() != starsToMaster + 1) {
        complaints.emplace_back("'healthByUpgrades' needs one entry for each count of stars from 0 to 10");
    }
    int ownWeapons = 0;
    for (const auto& [star, ability] : abilitiesByStar) {
        if (star < 1 || star > starsToMaster) {
            complaints.emplace_back("abilities go on stars 1 to 10");
        }
        if (ability.Item() && ability.Item()->HeroSpecific() != this) {
            complaints.push_back("'" + ability.Item()->ID() + "' must name this hero as its 'heroSpecific'");
        }
        const GameMessage* description = GameMessages::Find(ability.HeroMenuDescriptionKey());
        if (description && !description->EveryTextHas("{0}")) {
            // The doubled braces are fmt's escape and print as {0}.
            complaints.push_back(
                fmt::format("the text of star {} needs a {{0}} in every language, for the value", star));
        }
        ownWeapons += ability.AutoGiven() ? 0 : 1;
    }
    if (ownWeapons > kMostOwnWeapons) {
        complaints.emplace_back("at most two abilities can come through the shop");
    }
}

bool HeroSO::IsUnlocked() const
{
    return availableByDefault || Preferences::GetInt(OutfitKey()) == 1;
}

void HeroSO::Unlock() const
{
    Preferences::SetInt(OutfitKey(), 1);
}

int HeroSO::GetStars() const
{
    return Preferences::GetInt(StarsKey());
}

// Neither price nor limit is looked at here, so the caller settles both first; the health table
// has no entry past ten stars.
void HeroSO::Upgrade() const
{
    Preferences::SetInt(StarsKey(), GetStars() + 1);
}

HeroSO::StarsPage HeroSO::GetStarsRemainder() const
{
    const int stars = GetStars();
    // Reaching starsToNewPage exactly already opens the second page, with a remainder of 0.
    const bool page2 = stars >= starsToNewPage;
    return {.page2 = page2, .starsRemainder = page2 ? stars - starsToNewPage : stars};
}

std::string HeroSO::SkinName() const
{
    // Cut after the first underscore only: "a_red_fox" gives "normal_red_fox" before mastery, and
    // an identifier without one is used whole.
    const std::size_t underscore = heroID.find('_');
    const std::string name = underscore == std::string::npos ? heroID : heroID.substr(underscore + 1);
    return (IsMaster() ? "master_" : "normal_") + name;
}

float HeroSO::GetHealthUnscaled() const
{
    return static_cast<float>(healthByUpgrades[GetStars()]);
}

float HeroSO::GetHealth() const
{
    return GetHealthUnscaled() / kShownHealthPerUnit;
}

int HeroSO::GetUpgradeCost(int stars) const
{
    // Whatever a remote price list says: the health table ends at ten stars.
    if (stars >= starsToMaster) {
        return 0;
    }
    const AssetsManager& tables = *AssetsManager::Instance();
    return isOnboardingHero ? tables.GetOnboardingUpgradeCost(stars) : tables.GetUpgradeCost(rarity, stars);
}

int HeroSO::GetUpgradePowerCost(int stars) const
{
    return stars > starsToMaster ? 0 : AssetsManager::Instance()->GetUpgradePowerCost(rarity, stars);
}

bool HeroSO::ShouldBeNotified(int tokenCurrency) const
{
    const int price = GetUpgradeCost();
    // A price of 0 means not for sale, so it must be ruled out, or a balance of 0 would be enough.
    return IsUnlocked() && price != 0 && tokenCurrency >= price;
}

const HeroAbility* HeroSO::GetAbility(int starN) const
{
    const auto found = abilitiesByStar.find(starN);
    // The pointer leads into abilitiesByStar, so it lasts only as long as that entry; null means
    // that the star earns nothing.
    return found == abilitiesByStar.end() ? nullptr : &found->second;
}

List<HeroAbility> HeroSO::GetUnlockedAbilitiesUpToStar(int starN) const
{
    List<HeroAbility> abilities;
    for (const auto& [star, ability] : abilitiesByStar) {
        if (star <= starN) {
            abilities.push_back(ability);
        }
    }
    return abilities;
}

List<Ref<PlayerItem>> HeroSO::GetUnlockedItemsOfType(bool inShop) const
{
    List<Ref<PlayerItem>> items;
    for (const HeroAbility& ability : GetUnlockedAbilities()) {
        // The test keeps the items whose flag is the opposite: true for the shop picks those that
        // are not given automatically.
        if (ability.AutoGiven() != inShop) {
            items.push_back(ability.Item());
        }
    }
    return items;
}

void HeroSO::StoreItem(Ref<PlayerItem> item, bool upgraded) const
{
    // The second weapon is saved as 2, or as 20 if upgraded.
    const int place = GetShopGivenItems().IndexOf(item) + 1;
    Preferences::SetInt(StoredWeaponKey(), upgraded ? place * kUpgradedFactor : place);
}

Ref<PlayerItem> HeroSO::GetStoredItem() const
{
    const int code = Preferences::GetInt(StoredWeaponKey());
    // 20 gives 20 / 10 - 1 = 1, the second weapon. A code of 0 gives -1, which HasIndex turns
    // away, so the result is null.
    const int index = (isStoredItemUpgraded() ? code / kUpgradedFactor : code) - 1;
    const List<Ref<PlayerItem>> items = GetShopGivenItems();
    return index < kMostOwnWeapons && items.HasIndex(index) ? items[index] : nullptr;
}

bool HeroSO::isStoredItemUpgraded() const
{
    const int code = Preferences::GetInt(StoredWeaponKey());
    // 0 divides by the factor as well, so nothing stored has to be ruled out.
    return code != 0 && code % kUpgradedFactor == 0;
}

void HeroSO::ClearWeaponUnlocked() const
{
    Preferences::Delete(StoredWeaponKey());
}

}  // namespace nightjar
