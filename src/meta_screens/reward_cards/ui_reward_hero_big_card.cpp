/*
 * Shows one reward on a card that is filled in place: either a hero's avatar or an amount of
 * tokens.
 */
#include "meta_screens/reward_cards/ui_reward_hero_big_card.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_presentation_so.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardHeroBigCard);

void UIRewardHeroBigCard::Describe(Type<UIRewardHeroBigCard>& type)
{
    type.Extends<UIRewardCardBase>();
    type.Field("tokens", &UIRewardHeroBigCard::tokens).Required();
    type.Field("text", &UIRewardHeroBigCard::text).Required();
    type.Field("shadow", &UIRewardHeroBigCard::shadow).Required();
}

Ref<UIRewardCardBase> UIRewardHeroBigCard::Build(const UIRewardData& cardData)
{
    heroPresentationSO = cardData.heroPresentationSO;
    const bool isHero = static_cast<bool>(heroPresentationSO);
    // The type follows from whether a hero came with the entry; `cardData.type` is not read.
    cardType = isHero ? RewardType::Skin : RewardType::Token;
    if (isHero) {
        icon->SetSprite(heroPresentationSO->Avatar());
    }
    icon->SetEnabled(isHero);
    tokens->SetActive(!isHero);
    amount = cardData.value;
    text->SetText(std::to_string(amount));
    SetActive(false);
    // Returns itself, not a copy as UIRewardCard does, so another Build replaces what the card
    // held.
    return this;
}

void UIRewardHeroBigCard::GetReward()
{
    // A hero raises no event here and starts no countdown; only tokens go through Give.
    if (cardType != RewardType::Skin) {
        Give(EventGiveReward, amount, text);
    }
}

}  // namespace nightjar
