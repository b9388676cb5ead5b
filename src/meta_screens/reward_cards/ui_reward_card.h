/*
 * Declares a reward card whose amount goes from Setup through GetReward to the listeners of its
 * event.
 */
#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

/// An amount of coins or tokens.
class UIRewardCard : public UIRewardCardBase {
public:
    // Raised by Give as soon as GetReward is called, before the label counts down.
    GiveRewardEvent EventGiveReward;

    /// Makes a copy of this card.
    Ref<UIRewardCardBase> Build(const UIRewardData& cardData) override;
    void GetReward() override { Give(EventGiveReward, amount, text); }
    void Setup(const UIRewardData& cardData);

    // Every type but Money gets the token sprite.
    Ref<Sprite> GetSprite(RewardType type) const { return type == RewardType::Money ? moneySprite : tokenSprite; }
    Ref<Text> GetText() const { return text; }
    int Amount() const { return amount; }
    // Leaves the label as it is; a later GetReward gives the new amount and counts down from it.
    void SetAmount(int newAmount) { amount = newAmount; }

    static void Describe(Type<UIRewardCard>& type);

private:
    Ref<Text> text;
    Ref<Sprite> moneySprite;
    Ref<Sprite> tokenSprite;
    int amount = 0;
};

}  // namespace nightjar
