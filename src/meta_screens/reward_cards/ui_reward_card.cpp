/*
 * Builds cards for countable rewards from a prototype. Build copies the prototype and hands the
 * entry to the copy's Setup, so the prototype stays unchanged and can serve any number of entries.
 */
#include "meta_screens/reward_cards/ui_reward_card.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardCard);

void UIRewardCard::Describe(Type<UIRewardCard>& type)
{
    type.Extends<UIRewardCardBase>();
    type.Field("text", &UIRewardCard::text).Required();
    type.Field("moneySprite", &UIRewardCard::moneySprite).Required();
    type.Field("tokenSprite", &UIRewardCard::tokenSprite).Required();
    type.Field("amount", &UIRewardCard::amount);
}

Ref<UIRewardCardBase> UIRewardCard::Build(const UIRewardData& cardData)
{
    const Ref<UIRewardCard> card = Instantiate(Ref(this));
    card->Setup(cardData);
    return card;
}

void UIRewardCard::Setup(const UIRewardData& cardData)
{
    cardType = cardData.type;
    icon->SetSprite(GetSprite(cardType));
    // Comes after SetSprite, because the native size is that of the sprite now set.
    icon->SetNativeSize();
    amount = cardData.value;
    text->SetText(std::to_string(amount));
    SetActive(false);
}

}  // namespace nightjar
