/*
 * Counts coins on both sides of the throw: those still held under the body and those loose in the
 * scene. A death or an extra drop moves the numbers at once, so no test runs a frame.
 */
#include "units/body/loot_on_death.h"

#include "engine/physics/rigid_body.h"
#include "meta/pickups/coin_drop.h"
#include "units/body/body_test.h"

namespace nightjar {

namespace {

class LootOnDeathTest : public BodyTest {
protected:
    static List<Ref<CoinDrop>> Thrown() { return Scenes::FindAll<CoinDrop>(); }
    // Inactive coins are included here, whereas the plain search in Thrown is expected to pass the
    // waiting ones over.
    int Waiting() const { return body->GetAllInChildren<CoinDrop>(Inactive::Include).Count(); }
};

TEST_F(LootOnDeathTest, TheCoinsWaitUntilDeathAndOnlyEveryNthIsWorthAnything)
{
    Load("components: {LootOnDeath: {lootAmount: 10, lootValueEveryN: 3}}");
    EXPECT_EQ(Waiting(), 10);
    EXPECT_EQ(Thrown().Count(), 0);

    Kill();
    EXPECT_EQ(Waiting(), 0);
    std::string worth;
    for (const Ref<CoinDrop>& coin : Thrown()) {
        worth += coin->moneyAmount > 0 ? '$' : '.';
        EXPECT_GT(coin->Get<RigidBody>()->Velocity().y, 0);
    }
    // With every third coin paying, the ones at indices 0, 3, 6 and 9 carry money.
    EXPECT_EQ(worth, "$..$..$..$");
}

TEST_F(LootOnDeathTest, TheMultiplierScalesTheCountAndTruncates)
{
    // 3 * 1.5 = 4.5 gives 4 coins and 3 * 0.3 = 0.9 gives none, so the product is cut, not
    // rounded.
    for (const auto& [multiplier, count] : {std::pair{1.5f, 4}, {0.3f, 0}}) {
        Load("components: {LootOnDeath: {lootAmount: 3}}");
        body->Get<LootOnDeath>()->SetCoinsMultiplier(multiplier);
        Kill();
        EXPECT_EQ(Thrown().Count(), count);
    }
}

TEST_F(LootOnDeathTest, EarlierDropsAreCappedAndTakeNothingFromTheLast)
{
    Load("components: {LootOnDeath: {lootAmount: 5}}");
    body->Get<LootOnDeath>()->AdditionalMoneyDrop(2);
    EXPECT_EQ(Thrown().Count(), 2);
    // Nine are asked for but only five come, as many as lootAmount, which makes 2 + 5 = 7. Death
    // then still throws its full five, for 12.
    body->Get<LootOnDeath>()->AdditionalMoneyDrop(9);
    EXPECT_EQ(Thrown().Count(), 7);
    Kill();
    EXPECT_EQ(Thrown().Count(), 12);
}

}  // namespace

}  // namespace nightjar
