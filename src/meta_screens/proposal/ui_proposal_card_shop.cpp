/*
 * Dresses an item card for the shop's roulette. Build lets UIProposalCardItem fill the face and
 * then lays the straight background over it; SetRounded later swaps the background back and keeps
 * the icon. Rebuild works on a card that is already built and turns a bag of coins into its drawn
 * amount.
 */
#include "meta_screens/proposal/ui_proposal_card_shop.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/items/consumable_items.h"
#include "meta/shop/rolling_card_background_so.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(UIProposalCardShop);

namespace {

constexpr float kCoinIconScale = 0.85f;

// How a bag of coins turns into its amount.
constexpr float kAmountIconFrom = 0.3f;
constexpr float kAmountIconTo = 0.5f;
constexpr float kAmountIconTime = 0.35f;  // seconds
constexpr float kAmountTextSize = 50;
constexpr float kAmountTextFadeTime = 0.3f;

}  // namespace

void UIProposalCardShop::Describe(Type<UIProposalCardShop>& type)
{
    type.Extends<UIProposalCardItem>();
    type.Field("rectangle", &UIProposalCardShop::rectangle).Required();
    type.Field("heroSpecificIcon", &UIProposalCardShop::heroSpecificIcon).Required();
    type.Field("heroSpecificItemVisual", &UIProposalCardShop::heroSpecificItemVisual).Required();
    type.Field("inPool", &UIProposalCardShop::inPool);
    type.Field("rewardOnly", &UIProposalCardShop::rewardOnly);
    type.Field("moneyOnly", &UIProposalCardShop::moneyOnly);
    type.Field("currencyNode", &UIProposalCardShop::currencyNode);
}

void UIProposalCardShop::Build(Ref<PlayerItem> newItem)
{
    inPool = true;
    if (!newItem) {
        UIProposalCardItem::Build(nullptr, false, "");
        heroSpecificItemVisual->SetActive(false);
        return;
    }
    // Set for each item, not just for coins: a reused card may still carry the scale that Rebuild
    // left, 0.5.
    itemImage->GetTransform().SetLocalScale(newItem.As<PlayerMoneyItem>() ? kCoinIconScale : 1);
    UIProposalCardItem::Build(newItem, false, newItem->GetShopInfo().description);
    // Must follow the base Build, which puts its own background on the card and would otherwise
    // cover this one.
    BuildImages(rollingCardBackgroundData->GetStraightBackgroundFromRarity(newItem->Rarity()), newItem->GetSprite());
    heroSpecificItemVisual->SetActive(static_cast<bool>(newItem->HeroSpecific()));
    if (newItem->HeroSpecific()) {
        heroSpecificIcon->SetSprite(newItem->GetSpecificHeroIcon());
    }
}

void UIProposalCardShop::Rebuild(Ref<PlayerItem> newItem)
{
    const Ref<PlayerMoneyItem> coins = newItem.As<PlayerMoneyItem>();
    if (!coins) {
        return;
    }
    BuildDescriptionWithImage(std::to_string(coins->Money()), coins->TextIcon());
    itemImage->SetSprite(coins->NewSpriteIcon());
    itemImage->GetTransform().SetLocalScale(kAmountIconFrom);
    itemImage->GetTransform().TweenScale(kAmountIconTo, kAmountIconTime).SetEase(Ease::OutBounce);
    // GetDescriptionText returns the label of the layout in use, so it is asked only after
    // BuildDescriptionWithImage has chosen that layout.
    const Ref<Text> label = GetDescriptionText();
    label->SetFontSize(kAmountTextSize);
    // Best fit goes off so that the fixed font size holds.
    label->SetBestFit(false);
    label->SetAlpha(0);
    label->TweenAlpha(1, kAmountTextFadeTime);
}

void UIProposalCardShop::SetRounded()
{
    // Needs a card built with an item, since the rarity is read from it. The sprite comes from the
    // image, not the item, so an icon changed by Rebuild stays.
    BuildImages(rollingCardBackgroundData->GetBackgroundFromRarity(item->Rarity()), itemImage->GetSprite());
}

void UIProposalCardShop::Disappear(float time, float delay)
{
    canvasGroup->TweenAlpha(0, time).SetDelay(delay);
}

}  // namespace nightjar
