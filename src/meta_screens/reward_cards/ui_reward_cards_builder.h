#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

class UIRewardCard;
class UIRewardHeroCard;

/// Turns the entries of a reward into cards, by copying one of two prototypes.
class UIRewardCardsBuilder : public Component {
public:
    /// The cards are inactive and have no parent yet.
    List<Ref<UIRewardCardBase>> BuildCards(const List<UIRewardData>& cardsData) const;
    Ref<UIRewardCardBase> GetRewardCardByType(RewardType type) const;

    static void Describe(Type<UIRewardCardsBuilder>& type);

private:
    Ref<UIRewardCard> rewardCard;
    Ref<UIRewardHeroCard> rewardHeroCard;
};

}  // namespace nightjar
