/*
 * Puts together the three-reel offer, prices it and opens the proposal screen. ShowScreen drives
 * it all: it picks the items, prepares the decoys, chooses the purchase models, and then
 * subscribes to the screen's events. GetShopItems stores shopNumber, which GetPurchaseModel reads
 * afterwards, so the offer has to be built before it is priced. Proposal 0 takes its own path,
 * with weapons on all reels and the hero's weapon added; later ones follow the player's health,
 * perks and weapon. Separately, Check compares the shop, the heroes and the catalogue, and reports
 * content that would fail in play.
 */
#include "meta/shop/proposal_manager.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "levels/progression/level_manager.h"
#include "meta/economy/items_cost_data_so.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "meta/heroes/hero_weapon_unlocker.h"
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "meta/shop/shop_alternative_items_giver.h"
#include "meta/shop/shop_items_giver.h"
#include "meta/shop/shop_items_pool.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/player_perk.h"
#include "services/config/remote_config_initter.h"
#include "ui/shell/ui_connector.h"

#include <fmt/format.h>

#include <typeinfo>

namespace nightjar {

NIGHTJAR_CLASS(ProposalManager);

namespace {

constexpr int kReels = 3;
constexpr int kDecoysPerReel = 2;

// A later proposal heals a hero who misses more than this share of the first health item's gain.
constexpr float kHealToleranceShare = 0.8f;
constexpr float kBadlyHurt = 2.7f;  // in tolerances: two reels heal him
constexpr float kTwoWeapons = 0.7f;
constexpr float kSecondPerk = 0.25f;

constexpr int kLowestPriceMode = static_cast<int>(ShopPriceMode::AllFree);
// GetPurchaseModel accepts every number between these two, so each mode in that range needs a case
// in GetPriceMod.
constexpr int kHighestPriceMode = static_cast<int>(ShopPriceMode::AllForMoneyAds);

}  // namespace

void ProposalManager::Describe(Type<ProposalManager>& type)
{
    type.Field("inventory", &ProposalManager::inventory).Required();
    type.Field("itemCollection", &ProposalManager::itemCollection).Required();
    type.Field("shopPool", &ProposalManager::shopPool).Required();
    type.Field("itemsGiver", &ProposalManager::itemsGiver).Required();
    type.Field("alternativeItemsGiver", &ProposalManager::alternativeItemsGiver).Required();
    type.Field("heroWeaponUnlocker", &ProposalManager::heroWeaponUnlocker).Required();
    type.Rule(&ProposalManager::Check);
}

/// The rules that need both the shop and the catalogue.
void ProposalManager::Check(Complaints& complaints) const
{
    if (!itemCollection || !shopPool) {
        return;
    }
    // A reel prices every card it shows, the decoys too, while the others still spin.
    List<Ref<PlayerItem>> shown = shopPool->GetAllItems(*itemCollection);
    // The onboarding weapons are added so that they pass the same catalogue and price checks as
    // the rest.
    shown.insert(shown.end(), shopPool->OnboardingWeapons().begin(), shopPool->OnboardingWeapons().end());
    // This has to come before the loop over `shown`, because CheckHeroItems appends the heroes'
    // shop items to it.
    if (const Ref<HeroManager> heroes = Get<HeroManager>()) {
        for (const Ref<HeroSO>& hero : heroes->GetPlayableHeroes()) {
            CheckHeroItems(*hero, shown, complaints);
        }
    }
    for (const Ref<PlayerItem>& item : shown) {
        if (!item) {
            continue;
        }
        // The items themselves are compared, so a different item listed under the same ID is
        // reported too.
        if (itemCollection->GetItemById(item->ID()) != item) {
            complaints.push_back(fmt::format(
                "the shop offers '{}', which the catalogue lacks: it would have no price and be lost at the next level",
                item->ID()));
        } else if (itemCollection->CostData()) {
            CheckPrice(*item, *itemCollection->CostData(), complaints);
        }
    }
    const List<Ref<PlayerPerk>> perks = shopPool->GetAllPerks();
    // Now from the catalogue to the shop: a perk granted by an upgrade never stands on a reel as
    // such, so the loop above would not catch it.
    for (const Ref<PlayerItem>& item : itemCollection->GetAllItems()) {
        const Ref<PlayerWeaponToPerkUpgrade> upgrade = item.As<PlayerWeaponToPerkUpgrade>();
        if (upgrade && !perks.Contains(upgrade->GrantedPerk())) {
            complaints.push_back(fmt::format(
                "the perk that '{}' grants is not in the shop, so it would be dropped as the hero menu closes",
                item->ID()));
        }
    }
}

/// A hero's weapon comes through the shop, standing in for its best rarity; his perks come by themselves.
void ProposalManager::CheckHeroItems(const HeroSO& hero, List<Ref<PlayerItem>>& shown, Complaints& complaints) const
{
    for (const HeroAbility& ability : hero.GetUnlockedAbilitiesUpToStar(HeroSO::starsToMaster)) {
        const Ref<PlayerItem> item = ability.Item();
        if (!item) {
            continue;
        }
        if (ability.AutoGiven()) {
            if (item.As<PlayerPerk>() && itemCollection->GetPerkById(item->ID()) != item) {
                complaints.push_back(
                    fmt::format("'{}' comes with its hero, so the catalogue must list it as a perk", item->ID()));
            }
            // An item that comes by itself does not go through a reel, so it stays out of `shown`
            // and needs no price.
            continue;
        }
        // Added before the weapon test, so a hero's other shop items get their price checked as
        // well.
        shown.push_back(item);
        const auto* weapon = dynamic_cast<const PlayerWeapon*>(item.Get());
        if (!weapon) {
            continue;
        }
        // The cast above also accepts classes derived from PlayerWeapon; typeid accepts that exact
        // class alone.
        if (typeid(*weapon) != typeid(PlayerWeapon) || weapon->Rarity() != RarityType::Legendary) {
            complaints.push_back(fmt::format(
                "'{}' is a hero's own weapon: it must be a plain PlayerWeapon of rarity Legendary, or the shop never "
                "offers it",
                item->ID()));
        }
        if (itemCollection->GetWeaponUpgrades(item.As<PlayerWeapon>()).Count() != 1) {
            complaints.push_back(fmt::format("'{}' is a hero's own weapon and needs exactly one upgrade", item->ID()));
        }
        const auto& shopWeapons = shopPool->ShopWeapons();
        if (std::ranges::any_of(shopWeapons, [&](const auto& entry) { return entry.Item() == item; })) {
            complaints.push_back(
                fmt::format("'{}' is a hero's own weapon, so it cannot be among the shop's weapons", item->ID()));
        }
    }
}

/// The publisher replaces the price lists by kind, so each price stands in the list of its item's kind.
void ProposalManager::CheckPrice(const PlayerItem& item, const ItemsCostDataSO& prices, Complaints& complaints)
{
    const ItemsCostDataSO::DataCollection& lists = prices.DefaultCostData();
    const auto kind = GeneralTypeOf(item);
    // The list and its name are chosen together, so the complaint names the very list that was
    // searched.
    const auto [list, name] = [&]() -> std::pair<const ItemsCostData*, std::string_view> {
        if (kind == ItemGeneralType::Weapon) {
            return {&lists.WeaponsCostData, "WeaponsCostData"};
        }
        if (kind == ItemGeneralType::Perk) {
            return {&lists.PerksCostData, "PerksCostData"};
        }
        if (kind == ItemGeneralType::WeaponUpgrade) {
            return {&lists.UpgradesCostData, "UpgradesCostData"};
        }
        // Health, armor and money end up here, and so does an item of no known kind.
        return {&lists.ConsumableCostData, "ConsumableCostData"};
    }();
    if (!list->GetCostDataById(item.ID())) {
        complaints.push_back(fmt::format("'{}' can spin on a reel, so it needs a price in {}", item.ID(), name));
    }
}

int ProposalManager::GetItemCost(const PlayerItem& playerItem) const
{
    // The price is found by ID through the catalogue, which is why Check insists that every item
    // on offer is listed there.
    return itemCollection->GetItemCost(playerItem.ID());
}

void ProposalManager::ShowScreen(bool onboarding, bool isShop, const std::string& place)
{
    const int heroItems = HeroManager::Instance()->GetSelectedHero()->GetShopGivenItems().Count();
    const ShopItems shopItems = onboarding ? SetOnboarding(kReels) : GetShopItems(kReels, heroItems);
    const Ref<UIProposalScreen> screen = UIConnector::GetProposalScreen();
    // The decoys are prepared from the finished offer before Appear receives the callback that
    // asks for them.
    alternativeItemsGiver->PrepareForPossibleItemsForSlot(shopItems);
    const List<PurchaseModel> models = GetPurchaseModel(isShop);
    const Ref<ShopAlternativeItemsGiver> decoys = alternativeItemsGiver;
    screen->Appear(shopItems, models, !isShop, place,
                   [decoys](int slotIndex) { return decoys->GetPossibleItemsForSlot(slotIndex, kDecoysPerReel); });

    // In this order: the screen closes, and the proposal is recorded, before the game mode's handler ends it.
    screen->EventClose.Add(this, &ProposalManager::ScreenEventClose);
    // Acquiring an item and closing the screen both record the proposal; SaveAsFinished lets only
    // the first of them through.
    screen->EventItemAcquire.Add(this, [this] { SaveAsFinished(); });
    screen->EventClose.Add(this, &ProposalManager::SaveAsFinished);
    screen->EventClose.Add(heroWeaponUnlocker.Get(), &HeroWeaponUnlocker::ClearStoredWeapon);
}

ShopItems ProposalManager::SetOnboarding(int poolSize) const
{
    ShopItems shopItems(poolSize);
    for (int i = 0; i < poolSize; ++i) {
        // No sort follows here, so the reels keep the order in which the giver numbers its
        // onboarding items.
        shopItems.SetItem(i, itemsGiver->GetOnboardingItem(i));
    }
    return shopItems;
}

ShopItems ProposalManager::GetShopItems(int poolSize, int heroWeaponsUnlockedAmount)
{
    ShopItems shopItems(poolSize);
    // If the first health item gains 50, the tolerance is 40: GetItemTypes then heals on one reel
    // above 40 missing health and on two above 108. The pool must list at least one health item.
    const float healTolerance = kHealToleranceShare * shopPool->ShopHealthItems()[0].Item()->HealthGain();
    shopNumber = LevelManager::GetProposal().n;

    List<ItemGeneralType> kinds;
    List<RarityType> rarities;
    if (shopNumber != 0) {
        // GetItemTypes returns kReels kinds, so poolSize must not be larger than that.
        kinds = GetItemTypes(healTolerance, 0);
        std::ranges::transform(kinds, std::back_inserter(rarities),
                               [this](ItemGeneralType kind) { return shopPool->GetRarityByType(kind); });
        // The hero's own weapon, which Green stands for.
        if (heroWeaponsUnlockedAmount >= 1 && kinds[1] == ItemGeneralType::Weapon) {
            kinds[2] = ItemGeneralType::Weapon;
            // GetItemTypes puts a weapon on the second reel only together with one on the third,
            // so it is the rarity that changes here.
            rarities[2] = RarityType::Green;
        }
    } else {
        kinds = List<ItemGeneralType>(std::vector(poolSize, ItemGeneralType::Weapon));
        rarities = itemsGiver->GetRaritiesFirstFloor(heroWeaponsUnlockedAmount);
    }

    for (int i = 0; i < poolSize; ++i) {
        // The half-filled offer goes along, so the giver can see what the earlier reels hold; the
        // later entries are still empty.
        shopItems.SetItem(i, itemsGiver->GetRandomItemOfType(shopItems, kinds[i], rarities[i]));
    }
    if (shopNumber == 0) {
        AddHeroWeapon(shopItems);
    }
    // Sorting comes after the hero's weapon is put last. The sort is stable, so a Legendary weapon
    // in the last place stays behind others of its rarity.
    shopItems.Sort();
    return shopItems;
}

List<ProposalManager::ItemGeneralType> ProposalManager::GetItemTypes(float healTolerance,
                                                                     float /*armorTolerance*/) const
{
    using enum ItemGeneralType;
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    const float missing = stats->HealthMax() - stats->Health();

    // Only as many perks as can be offered and also kept.
    const List<Ref<PlayerItem>> perksLeft = GetPerksLeft();
    const int unlockedLeft = static_cast<int>(std::ranges::count_if(perksLeft, &PlayerItem::IsUnlocked));
    const int freeSlots = PlayerInventoryItems::MAX_PERK_SLOTS - inventory->GetTakenPerks().Count();
    // With five unlocked perks left and one free slot this is 1: the first reel may take it, and
    // the second can then no longer ask for a perk.
    int perks = std::min(unlockedLeft, freeSlots);

    const Ref<PlayerWeapon> weapon = inventory->CurrentWeapon();
    // Having no weapon counts as not upgradeable, which leads to a weapon on the third reel.
    const bool upgradeable = weapon && !itemCollection->GetWeaponUpgrades(weapon).empty();

    // Armor is the fallback for each reel that no rule below claims.
    List<ItemGeneralType> kinds(std::vector<ItemGeneralType>(kReels, Armor));
    if (missing > kBadlyHurt * healTolerance) {
        kinds[0] = Health;
    } else if (perks > 0) {
        kinds[0] = Perk;
        --perks;
    }

    if (missing > healTolerance) {
        // The first reel's threshold is 2.7 times this one, so a badly hurt hero gets health on
        // both reels.
        kinds[1] = Health;
    } else if (!upgradeable && Random::Value() < kTwoWeapons) {
        kinds[1] = Weapon;
        kinds[2] = Weapon;
        // Both weapon reels are settled, so the rule for the third reel is skipped.
        return kinds;
    } else if (perks > 0 && Random::Value() < kSecondPerk) {
        // With an even draw from 0 to 1, an upgradeable weapon leaves a chance of 0.25 for this.
        // Otherwise the draw for two weapons has to fail first, which makes it 0.3 * 0.25 = 0.075.
        kinds[1] = Perk;
    }

    if (!upgradeable) {
        kinds[2] = Weapon;
    } else if (!inventory->HasWeaponUpgrade()) {
        // Once an upgrade is held, the third reel keeps its armor.
        kinds[2] = WeaponUpgrade;
    }
    return kinds;
}

void ProposalManager::AddHeroWeapon(ShopItems& shopItems) const
{
    if (!heroWeaponUnlocker->HasHeroWeapon()) {
        return;
    }
    const Ref<PlayerWeapon> heroWeapon = HeroWeaponUnlocker::GetHeroWeapon(*itemCollection);
    if (!heroWeapon) {
        return;
    }
    const int last = shopItems.ItemsSize() - 1;
    const List<Ref<PlayerItem>> items = shopItems.GetItems();
    // If the weapon was drawn already, it trades places with the last item, so that it stands
    // there once: H, B, C becomes C, B, H. If it was not, it replaces the last item: A, B, C
    // becomes A, B, H.
    const int k = items.IndexOf(heroWeapon);
    if (k >= 0) {
        shopItems.SetItem(k, items[last]);
    }
    shopItems.SetItem(last, heroWeapon);
}

List<PurchaseModel> ProposalManager::GetPurchaseModel(bool isShop)
{
    int priceMode = isShop ? RemoteConfigInitter::shopPriceMode : RemoteConfigInitter::floorPriceMode;
    // The mode is a plain number from the remote config, so it is tested before the cast to the
    // enum. An unknown one is logged and replaced, and the shop still opens.
    if (priceMode < kLowestPriceMode || priceMode > kHighestPriceMode) {
        const ShopPriceMode usual = isShop ? ShopPriceMode::AllForMoney : ShopPriceMode::AllForMoneyAds;
        Log::Error("The price mode {} is unknown; the shop uses {}", priceMode, static_cast<int>(usual));
        priceMode = static_cast<int>(usual);
    }
    List<PurchaseModel> models = GetPriceMod(priceMode);
    // This relies on the shopNumber that GetShopItems stored while building the offer.
    if (shopNumber == 0) {
        models = heroWeaponUnlocker->MakeLastHeroWeaponFree(models);
    }
    return models;
}

List<PurchaseModel> ProposalManager::GetPriceMod(int priceMode)
{
    switch (static_cast<ShopPriceMode>(priceMode)) {
    case ShopPriceMode::AllFree:
        return allFree;
    case ShopPriceMode::AllForMoney:
        return allMoney;
    case ShopPriceMode::AllForAds:
        return allAds;
    case ShopPriceMode::AllForMoneyAds:
        return allMoneyAds;
    }
    // A number outside the enum matches no case. GetPurchaseModel has replaced it by then, so this
    // stops a caller that skips that test.
    throw Fault(fmt::format("priceMode {} is out of range", priceMode));
}

List<Ref<PlayerItem>> ProposalManager::GetPerksLeft() const
{
    const List<Ref<PlayerItem>> taken = inventory->GetTakenPerks();
    List<Ref<PlayerItem>> left;
    // Locked perks are kept in the result; GetItemTypes counts the unlocked ones itself.
    for (const Ref<PlayerPerk>& perk : shopPool->GetAllPerks()) {
        if (!taken.Contains(perk)) {
            left.push_back(perk);
        }
    }
    return left;
}

void ProposalManager::ScreenEventClose()
{
    const Ref<UIProposalScreen> screen = UIConnector::GetProposalScreen();
    // The handler takes itself off before closing, so an EventClose raised by Close would not
    // enter it again.
    screen->EventClose.Remove(this, &ProposalManager::ScreenEventClose);
    screen->Close();
}

void ProposalManager::SaveAsFinished()
{
    // The flag is read and set in one step, so acquiring an item and then closing the screen saves
    // once. No method here sets it back.
    if (std::exchange(finished, true)) {
        return;
    }
    LevelManager::Instance()->SaveProposal();
}

}  // namespace nightjar
