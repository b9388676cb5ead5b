/*
 * Offers two items and keeps in the preferences the identifiers of those already shown for coins.
 * Init must run before prices are asked for or a later offer is made, since both use the
 * calculator that it builds. While nothing is stored, GetRewards returns the two authored items;
 * once SetItemForMoneyShowed has saved one, the calculator picks.
 */
#include "meta/rewards/boss_reward.h"

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/prefs/preferences.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_item.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(BossReward);

void BossRewardData::Describe(Type<BossRewardData>& type)
{
    type.Field("rewarditems", &BossRewardData::rewarditems);
}

void BossReward::Describe(Type<BossReward>& type)
{
    type.Field("itemsCollection", &BossReward::itemsCollection).Required();
    type.Field("currencySource", &BossReward::currencySource);
    type.Field("cheatUpInfo", &BossReward::cheatUpInfo);
    type.Field("FirstRewardForMoney", &BossReward::FirstRewardForMoney);
    type.Field("FirstRewardForRewardVideo", &BossReward::FirstRewardForRewardVideo);
    type.Rule([](const BossReward& reward, Complaints& complaints) {
        // The calculator takes the last entry as its limit without asking whether there is one.
        if (reward.cheatUpInfo.LevesToCheatUp.empty()) {
            complaints.emplace_back("the price needs at least one occasion to be raised on");
        }
    });
}

void BossReward::Init()
{
    // The calculator gets its own copy of the settings, so later changes to cheatUpInfo reach it
    // only through another Init.
    rewardCalculator.emplace(itemsCollection, cheatUpInfo);
}

std::optional<BossRewardData> BossReward::Stored()
{
    const std::string text = Preferences::GetText(PREFS_BOSS_REWARD);
    BossRewardData data;
    // Text that cannot be read counts as none, which leads back to the authored first offer.
    if (text.empty() || !FromJson(text, data)) {
        return std::nullopt;
    }
    return data;
}

BossRewardItemInfo BossReward::GetRewards() const
{
    const std::optional<BossRewardData> stored = Stored();
    if (!stored) {
        return {FirstRewardForMoney, FirstRewardForRewardVideo};
    }
    List<Ref<PlayerItem>> excluded = itemsCollection->GetAllItems();
    // The save holds identifiers but the calculator wants items, so the whole collection is cut
    // down to those stored. An identifier that no item has any more simply drops out.
    std::erase_if(excluded, [&](const Ref<PlayerItem>& item) { return !stored->rewarditems.Contains(item->ID()); });
    return rewardCalculator->GetBossRewardItemInfo(excluded);
}

void BossReward::SetItemForMoneyShowed(Ref<PlayerItem> item) const
{
    if (!item) {
        Log::Warning("money item is null");
        return;
    }
    // Read anew before adding, so that the earlier identifiers are written back along with this
    // one.
    BossRewardData data = Stored().value_or(BossRewardData{});
    if (data.rewarditems.Contains(item->ID())) {
        Log::Error("Такой же айтем есть в списке");
        return;
    }
    data.rewarditems.push_back(item->ID());
    Preferences::SetText(PREFS_BOSS_REWARD, ToJson(data));
}

int BossReward::GetItemPrice(int totalMoney) const
{
    return rewardCalculator->GetRewardItemCost(totalMoney);
}

int BossReward::GetItemPrice() const
{
    return GetItemPrice(currencySource->GetCurrency());
}

}  // namespace nightjar
