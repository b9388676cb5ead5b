#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

/// The best prize of the three cases: a hero, or tokens when there is none to win.
class UIRewardHeroBigCard : public UIRewardCardBase {
public:
    GiveRewardEvent EventGiveReward;

    /// Fills in this card itself.
    Ref<UIRewardCardBase> Build(const UIRewardData& cardData) override;
    void GetReward() override;

    Ref<HeroPresentationSO> GetHeroPresentationSO() const { return heroPresentationSO; }
    Ref<Image> Shadow() const { return shadow; }
    Ref<Text> GetText() const { return text; }
    int Amount() const { return amount; }
    void SetAmount(int newAmount) { amount = newAmount; }

    static void Describe(Type<UIRewardHeroBigCard>& type);

private:
    Ref<Object> tokens;
    Ref<Text> text;
    Ref<Image> shadow;
    Ref<HeroPresentationSO> heroPresentationSO;
    int amount = 0;
};

}  // namespace nightjar
