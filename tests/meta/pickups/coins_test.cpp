/*
 * Spawns coins, piles, lines and a breakable chest in an entered level, then checks what they are
 * worth and where they lie. Collected money is read from MoneyAdder's running total, while
 * uncollected coins are read from the children of their holder.
 */
#include "meta/economy/money_adder.h"
#include "meta/pickups/coin_drop.h"
#include "meta/pickups/money_line.h"
#include "meta/pickups/money_pile.h"
#include "player/breakables/breakable.h"
#include "support/in_level_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class CoinsTest : public InLevelTest {
protected:
    CoinsTest() { Enter("levels/hero_yard"); }

    static int Found() { return MoneyAdder::Instance()->AnalyticsGoldTotal(); }

    // Lists the values in child order, so expected lists can be compared place by place.
    static std::vector<int> Values(const Component& holder, Inactive inactive)
    {
        std::vector<int> values;
        for (const Ref<CoinDrop>& coin : holder.GetAllInChildren<CoinDrop>(inactive)) {
            values.push_back(coin->moneyAmount);
        }
        return values;
    }
};

TEST_F(CoinsTest, ACoinIsCreditedOnce)
{
    const Ref<CoinDrop> coin = Spawn<CoinDrop>("pickups/loot_coin", {2, 1, -2});
    coin->Collect();
    coin->Collect();
    EXPECT_EQ(Found(), 1);
}

TEST_F(CoinsTest, APileShowsItsCountButValuesAll)
{
    const Ref<MoneyPile> pile = Spawn<MoneyPile>("pickups/coin_pile", {2, 0, -2});
    // Every third coin has value: places 0, 3 and 6 hold 5 each. Two of the seven coins are
    // hidden, yet the last still keeps its value.
    pile->Generate({.count = 5, .valueOfEach = 5, .valueInterval = 3});
    EXPECT_THAT(Values(*pile, Inactive::Skip), ElementsAre(5, 0, 0, 5, 0));
    EXPECT_THAT(Values(*pile, Inactive::Include), ElementsAre(5, 0, 0, 5, 0, 0, 5));
}

TEST_F(CoinsTest, ALineLeavesItsEndEmpty)
{
    // Without the random offset the places are exact: z runs from -6 to -3 in steps of one.
    AddFile("line", "{extends: pickups/coin_line, components: {MoneyLine: {randomOffset: 0, moneyInfo: {count: 4}}}}");
    const List<Ref<CoinDrop>> coins = Spawn<MoneyLine>("line", {2, 0, -6})->GetAllInChildren<CoinDrop>();
    ASSERT_EQ(coins.Count(), 4);
    for (int index = 0; index < coins.Count(); ++index) {
        EXPECT_LT(Distance(PositionOf(coins[index]), {2, 0.5f, index - 6}), 0.02f);
    }
}

TEST_F(CoinsTest, LootFindsTheHeroFromBehindAWallAndOnlyEveryNthCoinCounts)
{
    AddFile("chest", R"(
        extends: breakables/coin_crate
        children: {Prop: {components: {PropsScript: {moneyDrop: {LootAmount: 5, lootValueEveryN: 2}}}}}
    )");
    const Ref<Breakable> chest = Spawn<Breakable>("chest", {5, 0, -4});
    RunFor(2);
    EXPECT_EQ(Found(), 0);
    chest->Break({}, {});
    RunFor(3);
    // Of five coins, those at 0, 2 and 4 count, worth one each.
    EXPECT_EQ(Found(), 3);
    // Coins without value must be gone as well, including inactive ones.
    EXPECT_TRUE(Scenes::FindAll<CoinDrop>(Inactive::Include).empty());
}

}  // namespace
}  // namespace nightjar
