/*
 * Checks the two-item offer from outside: what a price becomes for a given purse and counter, and
 * which items are put up for coins and for a rewarded video. The counter and the list of items
 * already shown are kept in Preferences, so the tests read and reset them there. The fixture
 * builds the offer and notes which catalogue items start out locked.
 */
#include "engine/prefs/preferences.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_item.h"
#include "meta/rewards/boss_reward.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The older offer of two locked items, over the game's catalogue, in which only heroes' own items are locked.
class BossRewardOfferTest : public GameTest {
protected:
    BossRewardOfferTest()
    {
        LoadObjects(R"(
            Offer:
              components:
                BossReward:
                  itemsCollection: items/catalogue
                  cheatUpInfo: {LevesToCheatUp: [5, 1, 3], AutoCheatUpPeriod: 3}
                  FirstRewardForMoney: heroes/wren/speed
                  FirstRewardForRewardVideo: heroes/wren/money)");
        offer = Find<BossReward>("Offer");
        offer->Init();
        for (const Ref<PlayerItem>& item : Content::Load<ItemsCollection>("items/catalogue")->GetAllItems()) {
            if (!item->IsUnlocked()) {
                // Gathered once. The list keeps its items after they are unlocked, so a test can
                // go on walking it.
                locked.push_back(item);
            }
        }
    }

    Ref<BossReward> offer;
    List<Ref<PlayerItem>> locked;
};

TEST_F(BossRewardOfferTest, ThePriceFollowsThePurseAndIsRaisedOnListedCountsThenPeriodically)
{
    // A raise adds 500, as from 900 to 1400 for a purse of 999. Past the highest listed count, 5,
    // it comes every third count: 8 and 11 are raised, 6 and 10 are not. A purse of 56 gives 500
    // either way.
    struct Case {
        int counter;
        int money;
        int price;
    };
    // The counter 2 is not listed, so these are the usual prices.
    for (const auto& [counter, money, price] : {Case{2, 56, 500},
                                                {2, 127, 100},
                                                {2, 999, 900},
                                                {2, 1250, 1100},
                                                {2, 9999, 9800},
                                                {2, -150, 300},
                                                {1, 56, 500},
                                                {1, 999, 1400},
                                                {3, 999, 1400},
                                                {5, 999, 1400},
                                                {6, 999, 900},
                                                {8, 999, 1400},
                                                {10, 999, 900},
                                                {11, 999, 1400}}) {
        BossReward::SetCheatCounter(counter);
        EXPECT_EQ(offer->GetItemPrice(money), price) << counter << " " << money;
    }
    // With nothing stored the counter reads as 1, not 0.
    Preferences::Delete(BossRewardCalculator::PREFS_CHEAT_COUNTER);
    EXPECT_EQ(BossReward::CheatCounter(), 1);
}

TEST_F(BossRewardOfferTest, ItemsOfferedForCoinsAreNotOfferedAgain)
{
    // The two offers must differ, so one locked item would not be enough.
    ASSERT_GE(locked.Count(), 2);
    EXPECT_EQ(offer->GetRewards().ItemForMoney(), Content::Load<PlayerItem>("heroes/wren/speed"));

    for (const Ref<PlayerItem>& item : locked) {
        const BossRewardItemInfo rewards = offer->GetRewards();
        ASSERT_TRUE(rewards.ItemForMoney());
        EXPECT_NE(rewards.ItemForMoney(), rewards.ItemForRewardedVideo());
        EXPECT_THAT(locked, Contains(rewards.ItemForRewardedVideo()));
        // Marked only after the checks, so the last pass still finds one item left for coins.
        offer->SetItemForMoneyShowed(item);
    }
    offer->SetItemForMoneyShowed(locked[0]);  // already there: not stored twice
    offer->SetItemForMoneyShowed(nullptr);
    // The stored text has commas between its entries, so three items give two commas.
    EXPECT_EQ(std::ranges::count(Preferences::GetText(BossReward::PREFS_BOSS_REWARD), ','), locked.Count() - 1);

    const BossRewardItemInfo rewards = offer->GetRewards();
    EXPECT_FALSE(rewards.ItemForMoney());
    // Having been shown for coins does not keep an item from being the video's; only unlocking
    // does.
    EXPECT_THAT(locked, Contains(rewards.ItemForRewardedVideo()));

    for (const Ref<PlayerItem>& item : locked) {
        item->Unlock();
    }
    EXPECT_FALSE(offer->GetRewards().ItemForMoney());
    EXPECT_FALSE(offer->GetRewards().ItemForRewardedVideo());
}

}  // namespace
}  // namespace nightjar
