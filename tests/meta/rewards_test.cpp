/*
 * Checks the reward classes without entering a level: how a drawn sum of coins is rounded, and how
 * a reward goes to JSON text and back and still gives the same amounts.
 */
#include "engine/content/json.h"
#include "meta/rewards/amount_rewards.h"
#include "meta/rewards/hero_rewards.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using RewardsTest = EngineTest;

TEST_F(RewardsTest, CoinsAreRoundedDownMoreCoarselyTheMoreThereAre)
{
    // Below 50 the sum stays as drawn; 74 gives 50 and 199 gives 175, which fits steps of 25, and
    // 299 gives 200.
    for (const auto& [drawn, given] : {std::pair(49, 49), {50, 50}, {74, 50}, {199, 175}, {200, 200}, {299, 200}}) {
        EXPECT_EQ(MoneyReward::GetFixedReward(drawn), given);
    }
}

TEST_F(RewardsTest, AnEnvelopeNamesTheClassAndHoldsItsFieldsAsText)
{
    EXPECT_EQ(TokenReward().GetJSON(), R"({"type":"TokenReward","data":"{\"minValue\":0,\"maxValue\":3}"})");
    EXPECT_EQ(OnboardingHeroReward().GetJSON(), R"({"type":"OnboardingHeroReward","data":"{\"isFreeHero\":false}"})");
}

TEST_F(RewardsTest, AListSurvivesItsEnvelopeAndGivesInTurn)
{
    TokenMultiplyReward written;
    ASSERT_TRUE(FromJson(R"({"rewards": [{"minValue": 4, "maxValue": 4}, {"minValue": 9, "maxValue": 9}]})", written));
    RewardBase::RewardJSON envelope;
    ASSERT_TRUE(FromJson(written.GetJSON(), envelope));
    EXPECT_EQ(envelope.type, "TokenMultiplyReward");

    std::optional<TokenMultiplyReward> read = TokenMultiplyReward::LoadFromJson(envelope.data);
    ASSERT_TRUE(read);
    // The third amount is the first again: the list starts over after its end.
    for (const int amount : {4, 9, 4}) {
        EXPECT_EQ(std::get<int>(read->GetReward()), amount);
    }

    // Empty or broken text yields no reward at all, while a list with an unreadable entry still
    // loads and gives 0.
    EXPECT_FALSE(MoneyMultipleReward::LoadFromJson(""));
    EXPECT_FALSE(MoneyMultipleReward::LoadFromJson("{"));
    EXPECT_EQ(std::get<int>(MoneyMultipleReward::LoadFromJson(R"({"rewardJSON": ["rubbish"]})").value().GetReward()),
              0);
}

}  // namespace
}  // namespace nightjar
