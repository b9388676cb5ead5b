/*
 * Puts three reward widgets on stage and checks what they hand out and how they animate. Amounts
 * come back through EventGiveReward, which two of the tests collect in a local vector, so a card
 * that gives nothing leaves no entry there. Animations are checked by letting time run and then
 * reading the label or the arrow.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta_screens/reward_cards/ui_reward_card.h"
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"
#include "meta_screens/reward_cards/ui_reward_hero_big_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_chance_card.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class RewardCardsTest : public GameTest {
protected:
    RewardCardsTest()
    {
        LoadObjects(R"(
            Builder: {use: interface/rewards/builder}
            Big: {use: interface/rewards/big_card}
            Chance: {use: interface/rewards/chance_card})");
    }
};

TEST_F(RewardCardsTest, CardsAreBuiltHiddenAndCountDownAsTheyGive)
{
    const List<Ref<UIRewardCardBase>> cards = Find<UIRewardCardsBuilder>("Builder")->BuildCards(
        {{.type = RewardType::Money, .value = 7}, {.type = RewardType::Token, .value = 0}, {.type = RewardType::Skin}});
    ASSERT_EQ(cards.Count(), 3);
    EXPECT_FALSE(std::ranges::any_of(cards, &UIRewardCardBase::Active));
    EXPECT_EQ(cards[1]->Icon()->GetSprite(), Content::Load<Sprite>("kit/icons/Token"));
    EXPECT_TRUE(cards[2].As<UIRewardHeroCard>());

    std::vector<int> given;
    // After 0.7 seconds the card worth 7 has counted down to 2 and its label is already
    // transparent, while the card worth 0 shows 0. The event still carries the full 7, not the
    // number on the label.
    for (const auto& [index, left] : {std::pair(0, "2"), {1, "0"}}) {
        UIRewardCard& card = *cards[index].As<UIRewardCard>();
        card.EventGiveReward.Add(this, [&](RewardType, int amount, Vec3) { given.push_back(amount); });
        card.SetActive(true);
        card.GetReward();
        RunFor(0.7f);
        EXPECT_EQ(card.GetText()->GetText(), left);
        EXPECT_EQ(card.GetText()->Alpha(), 0);
    }
    EXPECT_THAT(given, ElementsAre(7, 0));
}

TEST_F(RewardCardsTest, TheBigCardGivesTokensOnlyWhenItHasNoHero)
{
    UIRewardHeroBigCard& card = *Find<UIRewardHeroBigCard>("Big");
    std::vector<int> given;
    card.EventGiveReward.Add(this, [&](RewardType, int amount, Vec3) { given.push_back(amount); });
    const auto wren = Content::Load<HeroPresentationSO>("heroes/wren/presentation");
    // With a hero present the value of 1 raises no event, so the 12 from the second build is the
    // sole entry.
    card.Build({.value = 1, .heroPresentationSO = wren})->GetReward();
    card.Build({.value = 12})->GetReward();
    EXPECT_THAT(given, ElementsAre(12));
}

TEST_F(RewardCardsTest, TheChanceCardsArrowHopsFromItsRestUntilItDisappears)
{
    UIRewardHeroChanceCard& card = *Find<UIRewardHeroChanceCard>("Chance");
    const Transform& arrow = Find("Arrow")->GetTransform();
    const float rest = arrow.LocalPosition().y;
    // The times below add up from this call: the arrow is at rest after 1.4 seconds and 46.8 above
    // it after 2.05.
    card.ArrowAppear(0.2f, 1);
    RunFor(1.4f);
    EXPECT_NEAR(arrow.LocalPosition().y, rest, 0.01f);
    RunFor(0.65f);
    EXPECT_NEAR(arrow.LocalPosition().y, rest + 46.8f, 1);

    RunFor(0.5f);
    // This comes 2.55 seconds in. The arrow must end transparent and back at its rest height, not
    // wherever the hop had taken it.
    card.ArrowDisappear(0.1f);
    RunFor(1.62f);
    EXPECT_NEAR(arrow.LocalPosition().y, rest, 0.01f);
    EXPECT_EQ(arrow.Get<Image>()->Alpha(), 0);
}

}  // namespace
}  // namespace nightjar
