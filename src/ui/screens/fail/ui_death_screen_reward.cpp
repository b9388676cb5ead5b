/*
 * Works out a consolation reward for a failed contract and plays its handing over. HasReward
 * decides whether enough levels were passed. Init must then run before Appear: it picks a phase by
 * the place in the pack, draws money and tokens, and builds a card for each amount above zero. The
 * routine shows the cards, gives each through its adder and raises EventEnded, which the owner
 * waits for before it restarts.
 */
#include "ui/screens/fail/ui_death_screen_reward.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/logging/dlog.h"
#include "levels/progression/level_manager.h"
#include "meta_screens/reward_cards/ui_reward_card_base.h"
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_better_than_text.h"

namespace nightjar {

namespace {

// Packs with fewer levels than this stay in phase one throughout.
constexpr int kShortestPackWithPhaseTwo = 5;
constexpr float kCardStagger = 0.33f;
constexpr float kLookTimePerCard = 0.4f;
constexpr float kGiveTime = 0.3f;
constexpr float kFlightTime = 1.1f;

/// Among the current pack's levels from `first` up to, but without, `end`.
int CountOrdinaryLevels(int first, int end)
{
    const Ref<LevelPack> pack = LevelManager::Instance()->GetPack();
    int count = 0;
    for (int level = first; level < end; ++level) {
        // Levels of any other type are passed over, so they neither help to earn a reward nor
        // count towards the pack's end.
        if (pack->GetLevelInfo(level).overrideLevelType == GameModeType::Default) {
            ++count;
        }
    }
    return count;
}

}  // namespace

NIGHTJAR_CLASS(UIDeathScreenReward);

void UIDeathScreenReward::Describe(Type<UIDeathScreenReward>& type)
{
    type.Field("phaseOneLevelsBeforeStart", &UIDeathScreenReward::phaseOneLevelsBeforeStart);
    type.Field("phaseTwoLevelsBeforeEnd", &UIDeathScreenReward::phaseTwoLevelsBeforeEnd);
    type.Field("betterPhaseOne", &UIDeathScreenReward::betterPhaseOne);
    type.Field("betterPhaseTwo", &UIDeathScreenReward::betterPhaseTwo);
    type.Field("phaseOneMoneyMin", &UIDeathScreenReward::phaseOneMoneyMin);
    type.Field("phaseOneMoneyMax", &UIDeathScreenReward::phaseOneMoneyMax);
    type.Field("phaseOneTokensMin", &UIDeathScreenReward::phaseOneTokensMin);
    type.Field("phaseOneTokensMax", &UIDeathScreenReward::phaseOneTokensMax);
    type.Field("phaseTwoMoneyMin", &UIDeathScreenReward::phaseTwoMoneyMin);
    type.Field("phaseTwoMoneyMax", &UIDeathScreenReward::phaseTwoMoneyMax);
    type.Field("phaseTwoTokensMin", &UIDeathScreenReward::phaseTwoTokensMin);
    type.Field("phaseTwoTokensMax", &UIDeathScreenReward::phaseTwoTokensMax);
    type.Field("cardsHolder", &UIDeathScreenReward::cardsHolder).Required();
    type.Field("rewardCardsBuilder", &UIDeathScreenReward::rewardCardsBuilder).Required();
    type.Field("moneyAdder", &UIDeathScreenReward::moneyAdder).Required();
    type.Field("tokensAdder", &UIDeathScreenReward::tokensAdder).Required();
    type.Field("betterThan", &UIDeathScreenReward::betterThan).Required();
    type.Rule(&UIDeathScreenReward::Check);
}

// Equal bounds are accepted and give a fixed amount. A maximum below its minimum would turn the
// ranges used in Draw upside down.
void UIDeathScreenReward::Check(Complaints& complaints) const
{
    const auto checkRange = [&](const std::string& maxField, int min, int max) {
        if (max < min) {
            complaints.push_back(maxField + " is below its minimum");
        }
    };
    checkRange("phaseOneMoneyMax", phaseOneMoneyMin, phaseOneMoneyMax);
    checkRange("phaseOneTokensMax", phaseOneTokensMin, phaseOneTokensMax);
    checkRange("phaseTwoMoneyMax", phaseTwoMoneyMin, phaseTwoMoneyMax);
    checkRange("phaseTwoTokensMax", phaseTwoTokensMin, phaseTwoTokensMax);
}

bool UIDeathScreenReward::HasReward() const
{
    // The failed level itself is not counted. Failing at level 3 when level 1 is of another type
    // gives 2, from levels 0 and 2.
    const int passed = CountOrdinaryLevels(0, LevelManager::Instance()->CurrentLevelNumber());
    const bool hasReward = passed >= phaseOneLevelsBeforeStart;
    DLog::Log("Has Reward: {}", hasReward);
    return hasReward;
}

bool UIDeathScreenReward::IsPhaseTwo() const
{
    const Ref<LevelManager> levels = LevelManager::Instance();
    const int packLength = levels->GetPack()->GetLevelsCount();
    // Looks at the ordinary levels still to come after the failed one. In a pack of 6, failing at
    // level 3 leaves levels 4 and 5; if both are ordinary, this is phase two when
    // phaseTwoLevelsBeforeEnd is 2 or more.
    return packLength >= kShortestPackWithPhaseTwo &&
           CountOrdinaryLevels(levels->CurrentLevelNumber() + 1, packLength) <= phaseTwoLevelsBeforeEnd;
}

// Rounds down to a tidy amount by integer division: 49 stays 49, 130 becomes 125, 199 becomes 175
// and 250 becomes 200. The result is never above the input, but it can fall below the configured
// minimum, as 60 becomes 50.
int UIDeathScreenReward::GetFixedReward(int reward)
{
    if (reward < 50) {
        return reward;
    }
    const int step = reward < 200 ? 25 : 100;
    return reward / step * step;
}

void UIDeathScreenReward::Init()
{
    // One number drives both the "better than" text and the money, so a higher boast goes with a
    // higher sum. The tokens are drawn separately.
    const float luck = Random::Value();
    if (IsPhaseTwo()) {
        Draw(luck, betterPhaseTwo, {phaseTwoMoneyMin, phaseTwoMoneyMax}, {phaseTwoTokensMin, phaseTwoTokensMax});
    } else {
        Draw(luck, betterPhaseOne, {phaseOneMoneyMin, phaseOneMoneyMax}, {phaseOneTokensMin, phaseOneTokensMax});
    }
    BuildCards();
}

void UIDeathScreenReward::Draw(float luck, Vec2 better, Range money, Range tokens)
{
    betterThan->Init(better.x, better.y, luck);
    // With a range of 100 to 300 and a luck of 0.4 this gives 180, which is then rounded down to
    // 175.
    const float coins = Lerp(static_cast<float>(money.min), static_cast<float>(money.max), luck);
    rewardedMoney = GetFixedReward(TruncateToInt(coins));
    // The upper bound is raised by one so that the maximum itself can be drawn.
    rewardedTokens = Random::Range(tokens.min, tokens.max + 1);
}

void UIDeathScreenReward::BuildCards()
{
    List<UIRewardData> rewards;
    // An amount of zero gets no card, so the list may hold two cards, one or none.
    if (rewardedMoney > 0) {
        rewards.push_back({.type = RewardType::Money, .value = rewardedMoney});
    }
    if (rewardedTokens > 0) {
        rewards.push_back({.type = RewardType::Token, .value = rewardedTokens});
    }
    cards = rewardCardsBuilder->BuildCards(rewards);
    for (const Ref<UIRewardCardBase>& card : cards) {
        card->GetTransform().SetParent(cardsHolder->GetTransform(), Keep::Local);
        // Each holds its place unseen, so that the row does not shift as the next one comes.
        card->GetTransform().SetLocalScale(0);
        card->SetActive(true);
    }
}

void UIDeathScreenReward::Appear()
{
    GetObject().SetActive(true);
    StartRoutine(AppearRoutine());
}

Routine UIDeathScreenReward::AppearRoutine()
{
    co_await NextFrame();
    // Sets a stopped or slowed game going at normal speed before the timed steps that follow.
    Time::SetScale(1);
    co_await betterThan->AppearRoutine();

    for (const Ref<UIRewardCardBase>& card : cards) {
        card->GetTransform().TweenScale(1, 0.5f).SetEase(Ease::OutCirc);
        // Shorter than the 0.5 second growth, so the next card starts before this one is full
        // size.
        co_await Seconds(kCardStagger);
    }
    // The pause grows with the number of cards: 0.8 seconds for two, and nothing for none.
    co_await Seconds(kLookTimePerCard * static_cast<float>(cards.Count()));

    for (const Ref<UIRewardCardBase>& card : cards) {
        Give(*card);
        co_await Seconds(kGiveTime);
        // Nothing waits for the shrinking, so the next card is given while this one is still
        // going.
        card->GetTransform().TweenScale(0, kGiveTime).SetEase(Ease::InBack);
    }
    // Also covers the shrinking of the last card, which takes 0.3 seconds.
    co_await Seconds(kFlightTime);
    // Reached even when there are no cards, so the owner's restart still follows.
    EventEnded.Raise();
}

void UIDeathScreenReward::Give(UIRewardCardBase& card)
{
    const std::string place = "death_compensation";
    const Vec3 from = card.GetTransform().Position();
    if (card.GetType() == RewardType::Money) {
        // The amount comes from the fields filled by Draw, not from the card. Every type but Money
        // is paid as tokens, which holds because BuildCards asks for no other kinds.
        moneyAdder->AddCurrency(from, rewardedMoney, place);
    } else {
        tokensAdder->AddCurrency(from, rewardedTokens, place);
    }
    PlayInterfaceSound(AudioPlace::UI_Result_MoneyFall);
    card.GetReward();
}

}  // namespace nightjar
