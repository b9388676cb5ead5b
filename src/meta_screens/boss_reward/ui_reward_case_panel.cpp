/*
 * Plays the contents of one chest and is reused for the next, so Clear and Build alternate. Build
 * splits the data into the row in cards, the small hero card and the best prize on the big card;
 * AppearChanceCard shows the odds and signals EventCaseWait. JumpOutCards throws the row out and
 * then either starts GiveReward itself or, for a hero, raises EventWaitModel and leaves that start
 * to the screen. The animation routines depend on one another's timing through the constants
 * below, so a changed length may need its matching wait changed too.
 */
#include "meta_screens/boss_reward/ui_reward_case_panel.h"

#include "engine/base/fault.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "meta_screens/boss_reward/reward_sound.h"
#include "meta_screens/reward_cards/ui_reward_hero_big_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_chance_card.h"

#include <algorithm>

namespace nightjar {

NIGHTJAR_CLASS(UIRewardCasePanel);

namespace {

// The chance card, before the chest opens.
constexpr float kBeforeChance = 1.1f;
constexpr float kChanceRise = 100;
constexpr float kChanceFrom = 0.1f;
constexpr float kChanceRiseSeconds = 0.5f;
constexpr float kChanceGrowSeconds = 0.2f;
constexpr float kShadowSeconds = 0.3f;
constexpr float kArrowDelay = 0.5f;
constexpr float kArrowSeconds = 1;
constexpr float kAfterChance = 0.1f;
constexpr float kChanceLeaveBy = 40;
constexpr float kChanceLeaveSeconds = 0.3f;
constexpr float kChanceFadeSeconds = 0.2f;
constexpr float kShrinkTo = 0.3f;

// Out of the chest.
constexpr float kCardFrom = 0.1f;
constexpr float kCardScale = 0.75f;
constexpr float kCardGrowSeconds = 0.2f;
constexpr float kCardJumpSeconds = 0.25f;
constexpr float kBeforeFall = 0.55f;
constexpr float kFallSeconds = 0.4f;
constexpr float kAfterFall = 0.1f;
constexpr float kHeroCardRise = 50;
constexpr float kTokensSpin = 2;
constexpr float kAfterTokens = 0.8f;
constexpr float kBeforeHeroOff = 0.2f;
constexpr float kTokensRiseSeconds = 0.5f;
constexpr float kTokensGrowSeconds = 0.3f;
constexpr float kSpinDegrees = 720;

// Collecting.
constexpr float kAfterGift = 0.3f;
constexpr float kBetweenGifts = 0.5f;

}  // namespace

void UIRewardCasePanel::Describe(Type<UIRewardCasePanel>& type)
{
    type.Extends<UIRewardPanel>();
    type.Field("chanceCards", &UIRewardCasePanel::chanceCards);
    type.Field("heroCard", &UIRewardCasePanel::heroCard).Required();
    type.Field("chanceCardPosition", &UIRewardCasePanel::chanceCardPosition).Required();
    type.Field("startCardPosition", &UIRewardCasePanel::startCardPosition).Required();
    type.Field("jumpHeroCardPosition", &UIRewardCasePanel::jumpHeroCardPosition).Required();
    type.Method("GiveReward2", &UIRewardCasePanel::GiveReward2);
}

void UIRewardCasePanel::Build(const CaseData& data)
{
    caseData = data;
    // Comes before the search for the skin card below, which works on the cards this call sets up.
    UIRewardPanel::Build(data.cards, true);

    heroCard->Build(data.heroData);
    // The best prize is either a hero or a positive token value; with neither, the big card is not
    // shown or collected.
    hasMainReward = data.heroData.heroPresentationSO || data.heroData.value > 0;
    if (hasMainReward) {
        heroCard->EventGiveReward.Add(this, &UIRewardCasePanel::OnEventGiveReward);
    }

    // GetCurrentChanceCard stops at the first threshold above the odds, so the list must ascend.
    std::ranges::stable_sort(chanceCards, {},
                             [](const Ref<UIRewardHeroChanceCard>& card) { return card->PercentToAppear(); });
    currentChanceCard = GetCurrentChanceCard(chanceCards, data.percents);

    heroCardSmall = nullptr;
    for (int i = 0; i < cards.Count(); ++i) {
        // The hero's small card leaves the row: it rises on its own, and the centring and the
        // collection must not count it. Only the first such card is taken, and the loop ends at
        // once because the removal shifts the indices.
        if (cards[i]->GetType() == RewardType::Skin) {
            heroCardSmall = &dynamic_cast<UIRewardHeroCard&>(*cards[i]);
            cards.RemoveAt(i);
            break;
        }
    }
}

Ref<UIRewardHeroChanceCard> UIRewardCasePanel::GetCurrentChanceCard(const List<Ref<UIRewardHeroChanceCard>>& sorted,
                                                                    int percents)
{
    if (sorted.empty()) {
        throw Fault("A reward case panel has no chance cards");
    }
    // With thresholds 1, 25 and 50, odds of 30 pick the card of 25; odds of 0 fall back to the
    // card of 1.
    Ref<UIRewardHeroChanceCard> pick = sorted[0];
    for (int i = 1; i < sorted.Count(); ++i) {
        if (sorted[i]->PercentToAppear() > percents) {
            break;
        }
        pick = sorted[i];
    }
    return pick;
}

void UIRewardCasePanel::AppearChanceCard(bool withArrow)
{
    GetObject().SetActive(true);
    // Without odds there is no card to wait for, so the buttons are asked for at once.
    if (caseData.percents <= 0) {
        EventCaseWait.Raise();
        return;
    }
    // A copy, because the chance card takes the odds in value, where caseData keeps the prize's
    // own amount.
    UIRewardData shown = caseData.heroData;
    shown.value = caseData.percents;
    currentChanceCard->Build(shown);
    StartRoutine(ChanceCardAppear(withArrow));
}

Routine UIRewardCasePanel::ChanceCardAppear(bool withArrow)
{
    co_await Seconds(kBeforeChance);
    const Ref<UIRewardHeroChanceCard> card = currentChanceCard;
    Rectangle& rect = *card->GetRectangle();
    card->SetActive(true);
    const Vec2 place = chanceCardPosition->AnchoredPosition();
    rect.SetAnchoredPosition({place.x, place.y - kChanceRise});
    rect.SetLocalScale(kChanceFrom);
    rect.TweenAnchoredY(place.y, kChanceRiseSeconds).SetEase(Ease::OutSine);
    rect.TweenScale(1, kChanceGrowSeconds).SetEase(Ease::OutSine).OnComplete([card] {
        card->Shadow()->TweenColor(Color::Black, kShadowSeconds);
    });
    if (withArrow) {
        card->ArrowAppear(kArrowDelay, kArrowSeconds);
    } else {
        card->HideArrow();
    }
    // The signal comes 0.1 s after the start of the motion, while the card is still rising for 0.5
    // s.
    co_await Seconds(kAfterChance);
    EventCaseWait.Raise();
}

void UIRewardCasePanel::HideChanceCard()
{
    const Ref<UIRewardHeroChanceCard> card = currentChanceCard;
    // Covers a chest without odds, whose chance card was picked but never shown.
    if (!card || !card->Active()) {
        return;
    }
    card->Shadow()->TweenAlpha(0, kChanceFadeSeconds);
    Rectangle& rect = *card->GetRectangle();
    rect.TweenAnchoredY(rect.AnchoredPosition().y + kChanceLeaveBy, kChanceLeaveSeconds).OnComplete([card] {
        card->SetActive(false);
    });
    rect.TweenScale(kShrinkTo, kChanceLeaveSeconds).SetEase(Ease::InBack);
    card->ArrowDisappear(kChanceFadeSeconds);
}

Routine UIRewardCasePanel::JumpOutCards()
{
    for (int i = 0; i < cards.Count(); ++i) {
        const Ref<UIRewardCardBase> card = cards[i];
        JumpCard(card);
        co_await Seconds(kBeforeFall);
        FallCard(card, i);
        co_await Seconds(kAfterFall);
    }
    if (heroCardSmall) {
        PlayRewardSound(AudioPlace::UI_Hero_Card_Appear);
        co_await heroCardSmall->AppearFromCase(kHeroCardRise);
    }
    if (hasMainReward && !caseData.heroData.heroPresentationSO) {
        FlyOutTokensCard(heroCard);
        co_await Seconds(kTokensSpin);
        co_await Seconds(kAfterTokens);
        // Started, not awaited, so that whoever waits for the cards to jump out does not also wait
        // for the collection.
        StartRoutine(GiveReward());
    } else if (hasMainReward) {
        EventWaitModel.Raise();
        co_await Seconds(kBeforeHeroOff);
        if (heroCardSmall) {
            heroCardSmall->SetActive(false);
        }
    } else {
        co_await Seconds(kAfterTokens);
        StartRoutine(GiveReward());
    }
}

void UIRewardCasePanel::JumpCard(const Ref<UIRewardCardBase>& card)
{
    card->SetActive(true);
    Rectangle& rect = *card->GetRectangle();
    rect.SetLocalScale(kCardFrom);
    rect.TweenScale(kCardScale, kCardGrowSeconds).SetEase(Ease::OutCirc);
    rect.TweenAnchoredPosition(jumpCardPosition->AnchoredPosition(), kCardJumpSeconds).SetEase(Ease::OutSine);
}

void UIRewardCasePanel::FallCard(const Ref<UIRewardCardBase>& card, int i)
{
    Rectangle& rect = *card->GetRectangle();
    // Cards stand in the row at 0.75 of their size, so the spacing uses the scaled width: 200 wide
    // counts as 150.
    const float x = GetCentredXPosition(rect.Width() * kCardScale, i, cards.Count());
    rect.TweenAnchoredPosition({x, fallCardsPosition->AnchoredPosition().y}, kFallSeconds).SetEase(Ease::OutSine);
    PlayRewardSound(AudioPlace::UI_Result_MoneyFall);
}

void UIRewardCasePanel::FlyOutTokensCard(const Ref<UIRewardHeroBigCard>& card)
{
    card->SetActive(true);
    Rectangle& rect = *card->GetRectangle();
    rect.SetLocalScale(kCardFrom);
    rect.SetAnchoredPosition({0, 0});
    rect.TweenAnchoredY(jumpHeroCardPosition->AnchoredPosition().y, kTokensRiseSeconds);
    rect.TweenScale(1, kTokensGrowSeconds).SetEase(Ease::InElastic);
    // 720 degrees is two full turns, so the card ends facing front; JumpOutCards waits the same 2
    // s.
    rect.TweenRotateBy({0, kSpinDegrees, 0}, kTokensSpin).SetEase(Ease::InOutExpo);
    card->Shadow()->TweenAlpha(1, kTokensSpin);
}

void UIRewardCasePanel::GiveReward2()
{
    StartRoutine(GiveReward());
}

// Each card is given, then hidden 0.3 s later, and the next follows after another 0.5 s. Two cards
// and a best prize take 1.6 + 0.5 + 0.8 = 2.9 s before the panel closes; an empty row goes
// straight to the pause.
Routine UIRewardCasePanel::GiveReward()
{
    // Walks a copy, so a change to cards during the waits cannot upset the loop.
    for (const Ref<UIRewardCardBase>& card : List<Ref<UIRewardCardBase>>(cards)) {
        card->GetReward();
        co_await Seconds(kAfterGift);
        HideCard(card);
        co_await Seconds(kBetweenGifts);
    }
    co_await Seconds(kBetweenGifts);
    if (hasMainReward) {
        heroCard->GetReward();
        co_await Seconds(kAfterGift);
        HideCard(heroCard);
        co_await Seconds(kBetweenGifts);
    }
    ClosePanel();
}

// Gives and hides each card in the same step and pauses only between cards. The best prize is left
// alone and the panel is not closed.
Routine UIRewardCasePanel::HideCards()
{
    for (int i = 0; i < cards.Count(); ++i) {
        cards[i]->GetReward();
        HideCard(cards[i]);
        if (i + 1 < cards.Count()) {
            co_await Seconds(kBetweenGifts);
        }
    }
}

void UIRewardCasePanel::ResetCard(const Ref<UIRewardCardBase>& card, const Ref<Rectangle>& at)
{
    if (!card) {
        return;
    }
    // Running tweens must die first, or they would pull the card away from the place it is put
    // back to.
    Tweens::Kill(&card->GetTransform());
    card->GetTransform().SetPosition(at->Position());
    card->GetTransform().SetLocalScale(1);
    // The tokens card may be stopped in the middle of its spin.
    card->GetTransform().SetLocalRotation(Quat());
    card->SetActive(false);
}

void UIRewardCasePanel::Clear()
{
    // Stops a collection or a chance card still under way before the cards are moved back.
    StopRoutines();
    GetObject().SetActive(false);
    if (heroCard) {
        // Build subscribes again for each chest with a best prize; without this, one gift would be
        // reported several times.
        heroCard->EventGiveReward.RemoveAll(this);
    }
    ResetCard(heroCard, startCardPosition);
    if (currentChanceCard) {
        currentChanceCard->ArrowDisappear(0);
    }
    ResetCard(currentChanceCard, Ref<Rectangle>(&Rectangle::Of(*cardsHolder)));
    for (const Ref<UIRewardCardBase>& card : cards) {
        ResetCard(card, startCardPosition);
    }
    // Build took this card out of the row, so the loop over cards does not reach it.
    if (heroCardSmall) {
        ResetCard(heroCardSmall, startCardPosition);
    }
}

}  // namespace nightjar
