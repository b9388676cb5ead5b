/*
 * Makes a hero's card by cloning a template, and plays the card's two animations. Build returns an
 * inactive clone whose portrait is transparent and switched off while its icon shows.
 * AppearFromCase activates the card and spins it up, and AppearHeroPreview fades the portrait in.
 */
#include "meta_screens/reward_cards/ui_reward_hero_card.h"

#include "engine/ui/image.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardHeroCard);

namespace {

constexpr float kRevealSeconds = 0.25f;

// Out of the case.
constexpr float kScaleInCase = 0.1f;
constexpr float kScaleOutside = 0.75f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kRiseSeconds = 1;
constexpr float kSpinSeconds = 2;
// Two full turns, so the card ends facing the way it began.
constexpr float kSpinDegrees = 720;

}  // namespace

void UIRewardHeroCard::Describe(Type<UIRewardHeroCard>& type)
{
    type.Extends<UIRewardCardBase>();
    type.Field("heroPreview", &UIRewardHeroCard::heroPreview).Required();
}

Ref<UIRewardCardBase> UIRewardHeroCard::Build(const UIRewardData& cardData)
{
    const Ref<UIRewardHeroCard> card = Instantiate(Ref(this));
    card->cardType = cardData.type;
    card->heroPresentationSO = cardData.heroPresentationSO;
    card->heroPreview->SetSprite(cardData.icon);
    // Alpha 0 gives AppearHeroPreview something to fade from.
    card->heroPreview->SetColor(Color::White.WithAlpha(0));
    card->heroPreview->SetEnabled(false);
    card->icon->SetEnabled(true);
    card->SetActive(false);
    return card;
}

void UIRewardHeroCard::AppearHeroPreview()
{
    heroPreview->SetEnabled(true);
    heroPreview->TweenAlpha(1, kRevealSeconds);
}

Routine UIRewardHeroCard::AppearFromCase(float yOffset)
{
    SetActive(true);
    rectangle->GetObject().SetActive(true);
    rectangle->SetLocalScale(kScaleInCase);
    rectangle->TweenScale(kScaleOutside, kGrowSeconds).SetEase(Ease::InExpo);
    rectangle->SetAnchoredPosition({0, 0});
    rectangle->TweenAnchoredY(yOffset, kRiseSeconds).SetEase(Ease::OutBounce);
    rectangle->TweenRotateBy({0, kSpinDegrees, 0}, kSpinSeconds).SetEase(Ease::InOutExpo);
    // The spin outlasts the growth (0.3 s) and the rise (1 s), so waiting for it alone covers all
    // three tweens.
    co_await Seconds(kSpinSeconds);
}

}  // namespace nightjar
