#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

/// A hero among the rewards. It shows a question mark until his portrait is revealed; its screen unlocks him.
class UIRewardHeroCard : public UIRewardCardBase {
public:
    /// Makes a copy of this card.
    Ref<UIRewardCardBase> Build(const UIRewardData& cardData) override;
    void GetReward() override {}

    void AppearHeroPreview();
    /// Spins up out of a case, to this anchored height.
    Routine AppearFromCase(float yOffset);

    Ref<HeroPresentationSO> HeroPresentationSo() const { return heroPresentationSO; }
    Ref<Image> HeroPreview() const { return heroPreview; }

    static void Describe(Type<UIRewardHeroCard>& type);

private:
    Ref<Image> heroPreview;
    Ref<HeroPresentationSO> heroPresentationSO;
};

}  // namespace nightjar
