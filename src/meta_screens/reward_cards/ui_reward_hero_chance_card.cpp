/*
 * Fills in the card with a percentage and drives its arrow. ArrowAppear slides and fades the arrow
 * in and starts ArrowDance, an endless loop of hops that ArrowDisappear stops while it fades the
 * arrow out. HideArrow switches the arrow off at once and sets arrowHidden, which makes
 * ArrowDisappear do nothing until the next ArrowAppear clears it.
 */
#include "meta_screens/reward_cards/ui_reward_hero_chance_card.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(UIRewardHeroChanceCard);

namespace {

// Shares of the time that the arrow has to appear.
constexpr float kRiseShare = 0.6f;
constexpr float kFadeInShare = 0.3f;

// One hop.
constexpr float kRestSeconds = 1.3f;
constexpr float kSquash = 0.5f;
constexpr float kSquashSeconds = 0.2f;
constexpr float kCrouchSeconds = 0.25f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kFallSeconds = 0.27f;

}  // namespace

void UIRewardHeroChanceCard::Describe(Type<UIRewardHeroChanceCard>& type)
{
    type.Extends<UIRewardCardBase>();
    type.Field("percentToAppear", &UIRewardHeroChanceCard::percentToAppear);
    type.Field("tokensPreview", &UIRewardHeroChanceCard::tokensPreview).Required();
    type.Field("percentsText", &UIRewardHeroChanceCard::percentsText).Required();
    type.Field("shadow", &UIRewardHeroChanceCard::shadow).Required();
    type.Field("arrow", &UIRewardHeroChanceCard::arrow);
    type.Field("fadeInHeight", &UIRewardHeroChanceCard::fadeInHeight);
    type.Field("jumpHeight", &UIRewardHeroChanceCard::jumpHeight);
}

Ref<UIRewardCardBase> UIRewardHeroChanceCard::Build(const UIRewardData& cardData)
{
    shadow->SetColor(Color::White.WithAlpha(0));
    cardType = cardData.type;
    heroPresentationSO = cardData.heroPresentationSO;
    icon->SetSprite(cardData.icon);

    // Either a hero or an icon counts as a picture; the tokens show only when both are missing.
    const bool hasPicture = cardData.heroPresentationSO || cardData.icon;
    icon->GetObject().SetActive(hasPicture);
    tokensPreview->SetActive(!hasPicture);
    percentsText->SetText(fmt::format("{}%", cardData.value));
    SetActive(false);
    return this;
}

void UIRewardHeroChanceCard::ArrowAppear(float delay, float time)
{
    if (!arrow) {
        return;
    }
    arrowHidden = false;
    arrow->GetObject().SetActive(true);

    Transform& body = arrow->GetTransform();
    const Vec3 rest = body.LocalPosition();
    body.SetLocalPosition(rest - kUp * fadeInHeight);
    body.TweenLocalPosition(rest, kRiseShare * time).SetDelay(delay);
    arrow->SetAlpha(0);
    arrow->TweenAlpha(1, kFadeInShare * time).SetDelay(delay).SetEase(Ease::OutCirc);
    arrowRoutine = StartRoutine(ArrowDance(delay));
}

Routine UIRewardHeroChanceCard::ArrowDance(float delay)
{
    // The rest height is read after this wait, so the rise must be over by then: with time = 2 it
    // ends at delay + 1.2 s, just before delay + 1.3 s.
    co_await Seconds(delay + kRestSeconds);
    Transform& body = arrow->GetTransform();
    const float restHeight = body.LocalPosition().y;
    while (true) {
        body.TweenScaleY(kSquash, kSquashSeconds).SetEase(Ease::OutCubic);
        // Slightly longer than the squash (0.25 s against 0.2 s), so the squash has ended before
        // the stretch back begins on the same axis.
        co_await Seconds(kCrouchSeconds);
        body.TweenScaleY(1, kSquashSeconds).SetEase(Ease::OutCubic);
        body.TweenLocalY(restHeight + jumpHeight, kJumpSeconds).SetEase(Ease::OutQuad);
        co_await Seconds(kJumpSeconds);
        body.TweenLocalY(restHeight, kFallSeconds).SetEase(Ease::InQuad);
        co_await Seconds(kFallSeconds);
        co_await Seconds(kRestSeconds);
    }
}

void UIRewardHeroChanceCard::ArrowDisappear(float time)
{
    if (!arrow || arrowHidden) {
        return;
    }
    // The fade runs on the image and the hops on its transform, so both are cleared. This has to
    // come before the new fade, which would otherwise be killed too.
    Tweens::Kill(arrow.Get());
    Tweens::Kill(&arrow->GetTransform());
    arrow->TweenAlpha(0, time).SetEase(Ease::OutCirc);
    arrowRoutine.Stop();
}

void UIRewardHeroChanceCard::HideArrow()
{
    arrowHidden = true;
    if (arrow) {
        arrow->GetObject().SetActive(false);
    }
}

}  // namespace nightjar
