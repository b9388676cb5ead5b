#pragma once

#include "engine/scene/component.h"
#include "meta/rewards/boss_reward_calculator.h"

#include <optional>

namespace nightjar {

class UICurrencyNode2;

/// The items already offered for coins, kept in the save so that none is offered twice.
struct BossRewardData {
    static void Describe(Type<BossRewardData>& type);

    List<std::string> rewarditems;  // identifiers
};

/// The older reward of a boss: two locked items, one for coins at a price that follows the player's purse, and one for
/// an advert. Only the reward tester drives it.
class BossReward : public Component {
public:
    static constexpr std::string_view PREFS_BOSS_REWARD = "BossReward";

    void Init();
    BossRewardItemInfo GetRewards() const;
    void SetItemForMoneyShowed(Ref<PlayerItem> item) const;
    int GetItemPrice(int totalMoney) const;
    /// For what the wallet holds.
    int GetItemPrice() const;

    static int CheatCounter() { return BossRewardCalculator::CheatCounter(); }
    static void SetCheatCounter(int counter) { BossRewardCalculator::SetCheatCounter(counter); }

    static void Describe(Type<BossReward>& type);

private:
    static std::optional<BossRewardData> Stored();

    Ref<ItemsCollection> itemsCollection;
    Ref<UICurrencyNode2> currencySource;
    CheatUpInfo cheatUpInfo;
    Ref<PlayerItem> FirstRewardForMoney;
    Ref<PlayerItem> FirstRewardForRewardVideo;
    std::optional<BossRewardCalculator> rewardCalculator;
};

}  // namespace nightjar
