/*
 * Turns each reward entry into a card by picking a prototype for its type and calling that
 * prototype's virtual Build.
 */
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"

#include "meta_screens/reward_cards/ui_reward_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardCardsBuilder);

void UIRewardCardsBuilder::Describe(Type<UIRewardCardsBuilder>& type)
{
    type.Field("rewardCard", &UIRewardCardsBuilder::rewardCard).Required();
    type.Field("rewardHeroCard", &UIRewardCardsBuilder::rewardHeroCard).Required();
}

List<Ref<UIRewardCardBase>> UIRewardCardsBuilder::BuildCards(const List<UIRewardData>& cardsData) const
{
    List<Ref<UIRewardCardBase>> cards;
    for (const UIRewardData& data : cardsData) {
        // One card for each entry, in the same order, so a card's index is also that of its entry.
        // An empty list gives no cards.
        cards.push_back(GetRewardCardByType(data.type)->Build(data));
    }
    return cards;
}

Ref<UIRewardCardBase> UIRewardCardsBuilder::GetRewardCardByType(RewardType type) const
{
    // Only Skin has a prototype of its own. All other types share UIRewardCard, which picks its
    // sprite by type.
    if (type == RewardType::Skin) {
        return rewardHeroCard;
    }
    return rewardCard;
}

}  // namespace nightjar
