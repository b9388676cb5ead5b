/*
 * Moves a row of reward cards through its stages with timed routines and tweens, then hands the
 * rewards out. Build must come first: it stores the cards, the panel's rectangle and needGoTop,
 * which decides the row's scale, its height and how it ends. GoDown leads either straight to
 * GiveReward or to the collect button, whose Continue starts GiveReward. That virtual routine
 * gives the cards through HideCards and then closes the panel. The hero card is left out of the
 * jump and the move up, and enters through AppearHeroCard.
 */
#include "meta_screens/boss_reward/ui_reward_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "meta_screens/boss_reward/reward_sound.h"
#include "meta_screens/reward_cards/ui_reward_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "ui/shell/interface_sound.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardPanel);

namespace {

// Out of the chest, one by one, into a row.
constexpr float kCardJumpScale = 0.75f;
constexpr float kCardJumpFrom = 0.1f;
constexpr float kCardGrowSeconds = 0.2f;
constexpr float kCardJumpSeconds = 0.12f;
constexpr float kAfterJump = 0.3f;
constexpr float kFallSeconds = 0.2f;
constexpr float kAfterFall = 0.4f;

// The title starts slightly larger than its final 0.75 and settles down to it.
constexpr float kTitleFrom = 0.8f;
constexpr float kTitleScale = 0.75f;
constexpr float kTitleSeconds = 0.6f;

// Up, beside a special offer or alone.
constexpr float kTopScale = 0.6f;
constexpr float kAloneY = 50;
constexpr float kRaiseSeconds = 0.3f;
constexpr float kCardMoveSeconds = 0.2f;
constexpr float kBetweenCards = 0.1f;
constexpr float kHeroCardFrom = 0.4f;
constexpr float kHeroCardSeconds = 0.4f;

constexpr float kDownSeconds = 0.5f;
// Used when needGoTop is set; the 1.2 s count from the start of the descent, which itself takes
// 0.5 s.
constexpr float kGiveAfterDown = 1.2f;  // beside an offer, which has been turned down by then
constexpr float kButtonAfterDown = 0.5f;
constexpr float kButtonFrom = 0.4f;
constexpr float kButtonSeconds = 0.5f;

constexpr float kShrinkTo = 0.3f;
constexpr float kCollectShrinkSeconds = 0.5f;
constexpr float kCardShrinkSeconds = 0.3f;
constexpr float kBetweenGifts = 0.5f;
constexpr float kMoveUpScale = 0.6f;
constexpr float kMoveUpSeconds = 0.3f;

Rectangle& RectOf(const Ref<UIRewardCardBase>& card)
{
    return *card->GetRectangle();
}

}  // namespace

void UIRewardPanel::Describe(Type<UIRewardPanel>& type)
{
    type.Field("title", &UIRewardPanel::title).Required();
    type.Field("collectButton", &UIRewardPanel::collectButton).Required();
    type.Field("cardsHolder", &UIRewardPanel::cardsHolder).Required();
    type.Field("jumpCardPosition", &UIRewardPanel::jumpCardPosition).Required();
    type.Field("fallCardsPosition", &UIRewardPanel::fallCardsPosition).Required();
    type.Field("topCardsPosition", &UIRewardPanel::topCardsPosition);
    type.Field("titleLowPosition", &UIRewardPanel::titleLowPosition);
    type.Method("Continue", &UIRewardPanel::Continue);
}

// Gives the middle of a slot. With width 100 and count 3, index 0 gives 100 - 50 - 150 = -100,
// index 1 gives 0 and index 2 gives 100.
float UIRewardPanel::GetCentredXPosition(float width, int index, int count)
{
    return static_cast<float>(index + 1) * width - width / 2 - static_cast<float>(count) * width / 2;
}

Vec2 UIRewardPanel::GetCardPositionInRow(float width, int index, int count, float y)
{
    return {GetCentredXPosition(width, index, count), y};
}

void UIRewardPanel::Build(const List<Ref<UIRewardCardBase>>& newCards, bool hasSpecialReward)
{
    panelRectangle = &Rectangle::Of(*this);
    cards = newCards;
    needGoTop = hasSpecialReward;
    InitCards();
}

void UIRewardPanel::InitCards()
{
    for (const Ref<UIRewardCardBase>& card : cards) {
        // Cards other than Skin must be UIRewardCard objects, since their event is used straight
        // after the cast. The panel passes that event on through its own EventGiveReward, so
        // listeners need to know only the panel.
        if (card->GetType() != RewardType::Skin) {
            auto* amountCard = dynamic_cast<UIRewardCard*>(card.Get());
            amountCard->EventGiveReward.Add(this, &UIRewardPanel::OnEventGiveReward);
        }
        // The scale and position are set after the new parent, so each card starts at full size on
        // the holder's own position.
        card->GetTransform().SetParent(cardsHolder.Get(), Keep::Local);
        card->GetTransform().SetLocalScale(1);
        card->GetTransform().SetPosition(cardsHolder->Position());
    }
}

void UIRewardPanel::OnEventGiveReward(RewardType type, int amount, Vec3 position)
{
    EventGiveReward.Raise(type, amount, position);
}

// Finds the first Skin card; further ones would be neither found here nor moved by the row's
// routines.
Ref<UIRewardHeroCard> UIRewardPanel::GetHeroCard() const
{
    for (const Ref<UIRewardCardBase>& card : cards) {
        if (card->GetType() == RewardType::Skin) {
            return dynamic_cast<UIRewardHeroCard*>(card.Get());
        }
    }
    return nullptr;
}

Vec3 UIRewardPanel::HeroCardPosition() const
{
    const Ref<UIRewardHeroCard> heroCard = GetHeroCard();
    if (!heroCard) {
        return Vec3(0);
    }
    const Vec3 holder = cardsHolder->Position();
    // The hero takes the last slot, whatever its place in the list. Other cards use their own
    // index, so the hero must come last in cards, or two cards would share a slot. The width here
    // is unscaled.
    return {GetCentredXPosition(RectOf(heroCard).Width(), cards.Count() - 1, cards.Count()), holder.y, holder.z};
}

Transform& UIRewardPanel::CardsHolder() const
{
    return *cardsHolder;
}

float UIRewardPanel::RowScale() const
{
    return needGoTop ? kTopScale : kTitleScale;
}

// Each card takes 0.7 s: 0.3 s for the jump and 0.4 s for the fall, so the next one leaves after
// the last has landed. The hero is not counted in slots, which centres the others alone. Two cards
// of width 200 land at -75 and 75, as their scale is 0.75.
Routine UIRewardPanel::JumpOutCards()
{
    const bool hasHero = GetHeroCard() != nullptr;
    const int slots = hasHero ? cards.Count() - 1 : cards.Count();
    for (int i = 0; i < cards.Count(); ++i) {
        // The copy keeps hold of the card across the waits below.
        const Ref<UIRewardCardBase> card = cards[i];
        if (card->GetType() == RewardType::Skin) {
            continue;
        }
        JumpCard(card);
        co_await Seconds(kAfterJump);
        Rectangle& rect = RectOf(card);
        const float x = GetCentredXPosition(kCardJumpScale * rect.Width(), i, slots);
        rect.TweenAnchoredPosition({x, fallCardsPosition->AnchoredPosition().y}, kFallSeconds).SetEase(Ease::OutSine);
        co_await Seconds(kAfterFall);
    }
}

// The card starts at y 0 under the jump point, at a tenth of its size. Growth takes 0.2 s and the
// leap 0.12 s, so both are over before JumpOutCards sends it to its slot.
void UIRewardPanel::JumpCard(const Ref<UIRewardCardBase>& card)
{
    card->SetActive(true);
    Rectangle& rect = RectOf(card);
    rect.SetAnchoredPosition({jumpCardPosition->AnchoredPosition().x, 0});
    rect.SetLocalScale(kCardJumpFrom);
    rect.TweenScale(kCardJumpScale, kCardGrowSeconds).SetEase(Ease::OutSine);
    rect.TweenAnchoredY(jumpCardPosition->AnchoredPosition().y, kCardJumpSeconds).SetEase(Ease::OutBounce);
    PlayRewardSound(AudioPlace::UI_Result_MoneyFall);
}

void UIRewardPanel::AppearTitle()
{
    title->GetObject().SetActive(true);
    title->SetLocalScale(kTitleFrom);
    title->TweenScale(kTitleScale, kTitleSeconds).SetEase(Ease::OutSine);
    if (needGoTop && titleLowPosition) {
        title->SetAnchoredPosition(titleLowPosition->AnchoredPosition());
    }
}

// Raises the whole panel while the cards shift inside it to y 0. The slots now count the hero too,
// which opens the last one for him: two cards of width 200 beside a hero go to -150 and 0 at scale
// 0.75, or to -120 and 0 at 0.6.
Routine UIRewardPanel::MoveCardsToTop()
{
    const float y = needGoTop && topCardsPosition ? topCardsPosition->AnchoredPosition().y : kAloneY;
    panelRectangle->TweenAnchoredY(y, kRaiseSeconds).SetEase(Ease::OutSine);
    const float scale = RowScale();
    for (int i = 0; i < cards.Count(); ++i) {
        const Ref<UIRewardCardBase> card = cards[i];
        if (card->GetType() == RewardType::Skin) {
            continue;
        }
        Rectangle& rect = RectOf(card);
        rect.TweenAnchoredX(GetCentredXPosition(scale * rect.Width(), i, cards.Count()), kCardMoveSeconds);
        rect.TweenAnchoredY(0, kCardMoveSeconds).SetEase(Ease::OutQuad);
        rect.TweenScale(scale, kCardMoveSeconds).SetEase(Ease::OutQuad);
        // Shorter than a card's 0.2 s move, so neighbouring moves overlap.
        co_await Seconds(kBetweenCards);
    }
}

Routine UIRewardPanel::AppearHeroCard(float delay)
{
    const Ref<UIRewardHeroCard> heroCard = GetHeroCard();
    if (!heroCard) {
        co_return;
    }
    co_await Seconds(delay);
    const float scale = RowScale();
    Rectangle& rect = RectOf(heroCard);
    rect.SetLocalScale(scale);
    // The slot is worked out from the final scale, not from the 0.4 the card grows from, so it
    // lines up with the cards placed by MoveCardsToTop.
    const float x = GetCentredXPosition(rect.Width() * scale, cards.Count() - 1, cards.Count());
    heroCard->SetActive(true);
    heroCard->Icon()->GetObject().SetActive(false);
    rect.SetAnchoredPosition({x, 0});
    rect.SetLocalScale(kHeroCardFrom);
    rect.TweenScale(scale, kHeroCardSeconds).SetEase(Ease::InCubic);
    heroCard->AppearHeroPreview();
}

Routine UIRewardPanel::AppearHeroPreview(float delay)
{
    const Ref<UIRewardHeroCard> heroCard = GetHeroCard();
    if (!heroCard) {
        co_return;
    }
    co_await Seconds(delay);
    heroCard->AppearHeroPreview();
}

// Without an offer nothing is given here: the row shows its button after 0.5 s and waits for
// Continue.
Routine UIRewardPanel::GoDown()
{
    panelRectangle->TweenAnchoredY(0, kDownSeconds);
    co_await Seconds(needGoTop ? kGiveAfterDown : kButtonAfterDown);
    if (needGoTop) {
        StartRoutine(GiveReward());
    } else {
        AppearCollectButton();
    }
}

void UIRewardPanel::AppearCollectButton()
{
    collectButton->GetObject().SetActive(true);
    // Continue ignores a button that is not interactable, so this must be switched on again each
    // time the button is shown.
    collectButton->SetInteractable(true);
    collectButton->GetTransform().SetLocalScale(kButtonFrom);
    collectButton->GetTransform().TweenScale(1, kButtonSeconds);
}

void UIRewardPanel::Continue()
{
    // The button is gone after the first tap; a second one finds it no longer interactable.
    if (!collectButton->IsInteractable() || !collectButton->GetObject().IsActive()) {
        return;
    }
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    collectButton->SetInteractable(false);
    collectButton->GetTransform().TweenScale(kShrinkTo, kCollectShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        collectButton->GetObject().SetActive(false);
    });
    // Giving starts at once, alongside the button's shrinking.
    StartRoutine(GiveReward());
}

Routine UIRewardPanel::GiveReward()
{
    // The panel may close only after the last card's pause; closing earlier would switch it off in
    // the middle of the giving.
    co_await HideCards();
    ClosePanel();
}

Routine UIRewardPanel::HideCards()
{
    // Walks a copy of the list, because the loop pauses between cards and a Build meanwhile would
    // replace cards. Three cards take 1.5 s, and the 0.5 s after the last one covers its 0.3 s
    // shrink.
    for (const Ref<UIRewardCardBase>& card : List<Ref<UIRewardCardBase>>(cards)) {
        card->GetReward();
        HideCard(card);
        co_await Seconds(kBetweenGifts);
    }
}

void UIRewardPanel::HideCard(const Ref<UIRewardCardBase>& card)
{
    card->GetTransform().TweenScale(kShrinkTo, kCardShrinkSeconds).SetEase(Ease::InBack).OnComplete([card] {
        card->SetActive(false);
    });
}

// The event is raised while the panel is still active.
void UIRewardPanel::ClosePanel()
{
    EventClosePanel.Raise();
    GetObject().SetActive(false);
}

// The panel stays active, the cards stay in the list and no event is raised.
void UIRewardPanel::HideReward()
{
    title->TweenScale(kShrinkTo, kCollectShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        title->GetObject().SetActive(false);
    });
    for (const Ref<UIRewardCardBase>& card : cards) {
        HideCard(card);
    }
}

// Shrinks the whole panel along with its button. Unlike ClosePanel it raises no event.
void UIRewardPanel::HidePanel()
{
    collectButton->GetTransform().TweenScale(kShrinkTo, kCardShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        collectButton->GetObject().SetActive(false);
    });
    GetTransform().TweenScale(kShrinkTo, kCardShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        GetObject().SetActive(false);
    });
}

// The position is an anchored one, in the same space as the row's slots.
void UIRewardPanel::MoveUpCard(const Ref<UIRewardCardBase>& card, Vec2 position)
{
    RectOf(card).TweenAnchoredPosition(position, kMoveUpSeconds).SetEase(Ease::OutSine);
    card->GetTransform().TweenScale(kMoveUpScale, kMoveUpSeconds).SetEase(Ease::OutQuad);
}

}  // namespace nightjar
