/*
 * Picks the two items of an offer and sets the coin price from the player's money. The price is
 * either raised beyond his purse or set by brackets, as a stored counter decides. Pricing only
 * reads that counter, so it gives the same answer until SetCheatCounter changes it.
 */
#include "meta/rewards/boss_reward_calculator.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/prefs/preferences.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"

#include <cmath>

namespace nightjar {

namespace {

constexpr int kRaise = 500;
constexpr int kCheapBelow = 100;
constexpr int kCheapPrice = 100;
constexpr int kMiddleUpTo = 150;
constexpr int kRichAbove = 1000;
constexpr int kSmallDiscount = 50;
constexpr int kLargeDiscount = 100;

Ref<PlayerItem> AnyOf(const List<Ref<PlayerItem>>& items)
{
    // Range leaves out its upper end, so the index stays within the list.
    return items.empty() ? nullptr : items[Random::Range(0, items.Count())];
}

}  // namespace

void CheatUpInfo::Describe(Type<CheatUpInfo>& type)
{
    type.Field("LevesToCheatUp", &CheatUpInfo::LevesToCheatUp);
    type.Field("AutoCheatUpPeriod", &CheatUpInfo::AutoCheatUpPeriod);
}

BossRewardCalculator::BossRewardCalculator(Ref<ItemsCollection> items, CheatUpInfo settings)
    : itemsCollection(items), cheatUpInfo(std::move(settings))
{
    // NeedCheatUp takes the last entry for the highest, which holds only once the list is sorted.
    std::ranges::sort(cheatUpInfo.LevesToCheatUp);
}

int BossRewardCalculator::CheatCounter()
{
    return Preferences::GetInt(PREFS_CHEAT_COUNTER, 1);
}

void BossRewardCalculator::SetCheatCounter(int counter)
{
    Preferences::SetInt(PREFS_CHEAT_COUNTER, counter);  // the save takes it with the frame
}

BossRewardItemInfo BossRewardCalculator::GetBossRewardItemInfo(const List<Ref<PlayerItem>>& itemsExcluded) const
{
    List<Ref<PlayerItem>> locked = itemsCollection->GetAllItems();
    std::erase_if(locked, [](const Ref<PlayerItem>& item) { return item->IsUnlocked(); });
    List<Ref<PlayerItem>> lockedWeapons = locked;
    std::erase_if(lockedWeapons, [](const Ref<PlayerItem>& item) { return !item.As<PlayerWeapon>(); });

    // Null only when nothing is locked.
    Ref<PlayerItem> forVideo = AnyOf(lockedWeapons.empty() ? locked : lockedWeapons);
    List<Ref<PlayerItem>> candidates;
    for (const Ref<PlayerItem>& item : locked) {
        // The advert's item is kept out so that both sides differ, and an item listed twice gets
        // no better odds.
        if (item != forVideo && !itemsExcluded.Contains(item) && !candidates.Contains(item)) {
            candidates.push_back(item);
        }
    }
    // Reached when nothing but the advert's item is locked, or all the others have been offered.
    // The coin side is then null.
    if (candidates.empty()) {
        return {nullptr, AnyOf(locked)};
    }
    return {AnyOf(candidates), forVideo};
}

int BossRewardCalculator::GetRewardItemCost(int totalMoney) const
{
    return NeedCheatUp() ? CheatCostUp(totalMoney) : CheatCostDown(totalMoney);
}

bool BossRewardCalculator::NeedCheatUp() const
{
    const int counter = CheatCounter();
    const int last = cheatUpInfo.LevesToCheatUp.back();
    if (counter > last) {
        const int period = cheatUpInfo.AutoCheatUpPeriod;
        // With 10 as the last entry and a period of 3, counters 13 and 16 raise the price. The
        // period is tested first, as a remainder by 0 is undefined.
        return period != 0 && (last - counter) % period == 0;
    }
    return cheatUpInfo.LevesToCheatUp.Contains(counter);
}

int BossRewardCalculator::CheatCostUp(int playerMoney)
{
    // 740 gives 1240 and so 1200, which he cannot pay yet.
    return RoundDownToHundreds(playerMoney + kRaise);
}

int BossRewardCalculator::CheatCostDown(int playerMoney)
{
    // A nearly empty purse gets the raised price, since a discount would round to 0 or less: 80
    // gives 500.
    if (playerMoney <= kCheapBelow) {
        return RoundDownToHundreds(playerMoney + kRaise);
    }
    if (playerMoney <= kMiddleUpTo) {
        // For 120, taking off 50 would leave 70 and round to 0, so the price is fixed.
        return kCheapPrice;
    }
    if (playerMoney <= kRichAbove) {
        // 730 gives 680 and so 600, which he can afford.
        return RoundDownToHundreds(playerMoney - kSmallDiscount);
    }
    return RoundDownToHundreds(playerMoney - kLargeDiscount);
}

int BossRewardCalculator::RoundDownToHundreds(int numberToRound)
{
    // Floor goes down below zero too: -30 gives -100, where whole-number division would give 0.
    return static_cast<int>(std::floor(static_cast<float>(numberToRound) / 100.0f)) * 100;
}

}  // namespace nightjar
