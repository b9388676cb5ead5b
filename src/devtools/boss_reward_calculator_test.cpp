/*
 * Runs fifteen passes over a boss reward as the component starts, and logs the offer of each. A
 * pass picks a balance, asks for the offer and the price, marks the coin item as shown and then
 * writes the line.
 */
#include "devtools/boss_reward_calculator_test.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "meta/items/player_item.h"
#include "meta/rewards/boss_reward.h"

#include <array>

namespace nightjar {
namespace {

constexpr std::array kBalances{56, 127, 999, 1250, 9999};
constexpr int kPasses = 15;

std::string IdOf(const Ref<PlayerItem>& item)
{
    // An empty offer slot gives an empty string, so the line is still logged.
    return item ? item->ID() : std::string();
}

}  // namespace

NIGHTJAR_CLASS(BossRewardCalculatorTest);

void BossRewardCalculatorTest::Describe(Type<BossRewardCalculatorTest>& type)
{
    type.Field("bossWrapper", &BossRewardCalculatorTest::bossWrapper).Required();
}

void BossRewardCalculatorTest::OnStart()
{
    // Nothing else makes the reward's calculator.
    bossWrapper->Init();
    for (int i = 0; i < kPasses; ++i) {
        // The balances repeat in a cycle of five: pass 7 takes index 2, which is 999.
        const int balance = kBalances[i % kBalances.size()];
        const BossRewardItemInfo offer = bossWrapper->GetRewards();
        const int price = bossWrapper->GetItemPrice(balance);
        bossWrapper->SetItemForMoneyShowed(offer.ItemForMoney());
        Log::Info("total money: {0} money item: {1} cost: {2}, video: {3}", balance, IdOf(offer.ItemForMoney()), price,
                  IdOf(offer.ItemForRewardedVideo()));
    }
}

}  // namespace nightjar
