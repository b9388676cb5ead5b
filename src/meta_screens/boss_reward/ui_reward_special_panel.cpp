/*
 * Shows the special offer and settles it once, by a claim or by a refusal. Both paths set decided,
 * and whichever comes first shuts out the other. A claim raises EventClaimRewardStart, gives the
 * cards, raises EventClaimRewardDone and hides the panel; a refusal fades the offer out and raises
 * EventClosePanel through ClosePanel. Nothing here clears decided, so one panel serves one offer.
 */
#include "meta_screens/boss_reward/ui_reward_special_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "ui/adverts/ui_ad_button.h"
#include "ui/shell/interface_sound.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardSpecialPanel);

namespace {

constexpr float kOfferSeconds = 0.5f;
constexpr float kTitleFrom = 0.8f;
constexpr float kTitleSeconds = 0.3f;

constexpr float kOrFrom = 0.8f;
constexpr float kOrSeconds = 0.5f;
constexpr float kOrHideSeconds = 0.3f;
constexpr float kOfferHideTo = 0.8f;

// The cards fall from this height onto their slots.
constexpr float kCardDrop = 100;  // units above its slot
constexpr float kCardFrom = 0.8f;
constexpr float kCardSeconds = 0.5f;
constexpr float kBetweenCards = 0.2f;
constexpr float kBeforeButton = 0.25f;
constexpr float kAfterButton = 0.2f;

constexpr float kCrossFadeSeconds = 0.5f;
constexpr float kBeforeGiving = 0.3f;

}  // namespace

void UIRewardSpecialPanel::Describe(Type<UIRewardSpecialPanel>& type)
{
    type.Extends<UIRewardPanel>();
    type.Field("ORTitle", &UIRewardSpecialPanel::ORTitle).Required();
    type.Field("specialOffer", &UIRewardSpecialPanel::specialOffer).Required();
    type.Field("crossBtn", &UIRewardSpecialPanel::crossBtn).Required();
    // Check looks for these two method names on the buttons, so a rename has to be made in both
    // places.
    type.Method("OnClickMoneyForAd", &UIRewardSpecialPanel::OnClickMoneyForAd);
    type.Method("CloseSpecialOffer", &UIRewardSpecialPanel::CloseSpecialOffer);
    type.Rule(&UIRewardSpecialPanel::Check);
}

// Each test passes over a missing reference, as the fields themselves are marked Required. What is
// checked here is how the objects are wired together.
void UIRewardSpecialPanel::Check(Complaints& complaints) const
{
    // The screen switches the panel off and later only the offer on; they must be one object.
    if (specialOffer && &specialOffer->GetObject() != &GetObject()) {
        complaints.emplace_back("the special offer must be the special panel's own rectangle");
    }
    // The base panel holds a plain UIButton, so the cast finds out whether it is really an advert
    // button.
    const auto* advert = dynamic_cast<const UIAdButton*>(collectButton.Get());
    if (collectButton && (!advert || !advert->rewardedClick.Calls(*this, "OnClickMoneyForAd"))) {
        complaints.emplace_back("the claim button must be an advert button whose reward calls OnClickMoneyForAd");
    }
    if (crossBtn && !crossBtn->EventClick.Calls(*this, "CloseSpecialOffer")) {
        complaints.emplace_back("the cross must call CloseSpecialOffer");
    }
    if (crossBtn && !CrossImage()) {
        complaints.emplace_back("the cross's first scaling object must be the image that fades in");
    }
}

Ref<Image> UIRewardSpecialPanel::CrossImage() const
{
    // Null when the cross has no scaling objects. ShowCrossButton uses the result without a test
    // and relies on Check for it.
    return crossBtn->scaleObjects.empty() ? nullptr : crossBtn->scaleObjects[0]->GetObject().Get<Image>();
}

void UIRewardSpecialPanel::SpecialOfferAppear()
{
    specialOffer->GetObject().SetActive(true);
    // The cross stays dead until ShowCrossButton has faded it in.
    crossBtn->SetInteractable(false);
    specialOffer->TweenScale(1, kOfferSeconds).SetEase(Ease::OutElastic);
    title->GetObject().SetActive(true);
    title->SetLocalScale(kTitleFrom);
    // Grows to full size, whereas the regular row's title stops at 0.75.
    title->TweenScale(1, kTitleSeconds).SetEase(Ease::OutSine);
}

void UIRewardSpecialPanel::ShowOrTitle()
{
    ORTitle->GetTransform().SetLocalScale(kOrFrom);
    ORTitle->GetObject().SetActive(true);
    ORTitle->SetColor(Color::White.WithAlpha(0));
    ORTitle->TweenAlpha(1, kOrSeconds);
    ORTitle->GetTransform().TweenScale(1, kOrSeconds).SetEase(Ease::OutBack);
}

// Starts the hero in the last slot and the other cards 0.2 s apart, then shows the claim button.
// Cards stand at scale 1 here, so their widths need no scaling. With a hero and two others, the
// others start at 0 and 0.2 s, the button shows at 0.65 s and the routine ends at 0.85 s.
Routine UIRewardSpecialPanel::AppearSpecialCards()
{
    const Ref<UIRewardHeroCard> heroCard = GetHeroCard();
    // Counts the cards other than the hero still to be shown. The loop ends at 0, so a hero at the
    // end of the list is not visited.
    int others = cards.Count();
    if (heroCard) {
        --others;
        const float width = heroCard->GetRectangle()->Width();
        heroCard->Icon()->GetObject().SetActive(false);
        StartRoutine(AppearCard(heroCard, {GetCentredXPosition(width, cards.Count() - 1, cards.Count()), 0}));
        heroCard->AppearHeroPreview();
    }
    for (int i = 0; i < cards.Count() && others > 0; ++i) {
        const Ref<UIRewardCardBase> card = cards[i];
        // Without a hero this compares with a null reference, so no card is skipped.
        if (card == Ref<UIRewardCardBase>(heroCard.Get())) {
            continue;
        }
        --others;
        const float width = card->GetRectangle()->Width();
        StartRoutine(AppearCard(card, {GetCentredXPosition(width, i, cards.Count()), 0}));
        co_await Seconds(kBetweenCards);
    }
    co_await Seconds(kBeforeButton);
    collectButton->GetObject().SetActive(true);
    co_await Seconds(kAfterButton);
}

// Takes the card by value, so the routine owns its reference. It never waits: it sets the start,
// launches the tweens and returns, and the caller does the spacing.
Routine UIRewardSpecialPanel::AppearCard(Ref<UIRewardCardBase> card, Vec2 slot)
{
    card->SetActive(true);
    Rectangle& rect = *card->GetRectangle();
    rect.SetAnchoredPosition({slot.x, slot.y + kCardDrop});
    rect.SetLocalScale(kCardFrom);
    rect.TweenScale(1, kCardSeconds).SetEase(Ease::OutElastic);
    rect.TweenAnchoredY(slot.y, kCardSeconds).SetEase(Ease::OutBounce);
    co_return;
}

void UIRewardSpecialPanel::ShowCrossButton()
{
    if (decided) {
        return;
    }
    crossBtn->GetObject().SetActive(true);
    CrossImage()->TweenAlpha(1, kCrossFadeSeconds).OnComplete([this] {
        // Asked again because a claim can arrive during the 0.5 s fade; the cross must then stay
        // dead.
        if (!decided) {
            crossBtn->SetInteractable(true);
        }
    });
}

// The exchange sets decided and returns its old value in one step, so only the first call gets
// past it.
void UIRewardSpecialPanel::OnClickMoneyForAd()
{
    // A late cross, or a second advert, must not act on a claim already made.
    if (std::exchange(decided, true)) {
        return;
    }
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    EventClaimRewardStart.Raise();
    crossBtn->SetInteractable(false);
    collectButton->SetInteractable(false);
    StartRoutine(GiveReward());
}

Routine UIRewardSpecialPanel::GiveReward()
{
    co_await Seconds(kBeforeGiving);
    co_await HideCards();
    // Raised after the last card has been given and before the panel starts to shrink. HidePanel
    // is used instead of ClosePanel, so a claim does not raise EventClosePanel.
    EventClaimRewardDone.Raise();
    HidePanel();
}

void UIRewardSpecialPanel::CloseSpecialOffer()
{
    if (std::exchange(decided, true)) {
        return;
    }
    crossBtn->SetInteractable(false);
    collectButton->SetInteractable(false);
    // Has to come before the next line, or it would stop the closing routine as well.
    StopRoutines();
    StartRoutine(HideSpecialOffer());
}

Routine UIRewardSpecialPanel::HideSpecialOffer()
{
    ORTitle->TweenAlpha(0, kOrHideSeconds);
    ORTitle->GetTransform().TweenScale(kOfferHideTo, kOrHideSeconds).SetEase(Ease::InBack).OnComplete([this] {
        ORTitle->GetObject().SetActive(false);
    });
    specialOffer->TweenScale(kOfferHideTo, kOrHideSeconds).SetEase(Ease::InBack);
    // As long as the tweens above, so ClosePanel switches the object off only when the offer has
    // finished shrinking. That is why the offer's own tween needs no callback.
    co_await Seconds(kOrHideSeconds);
    ClosePanel();
}

}  // namespace nightjar
