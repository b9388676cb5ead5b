#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

/// Tells the odds of the best prize, under an arrow that hops for attention. The arrow is optional.
class UIRewardHeroChanceCard : public UIRewardCardBase {
public:
    /// Fills in this card itself; the entry's value is the percentage.
    Ref<UIRewardCardBase> Build(const UIRewardData& cardData) override;
    void GetReward() override {}

    void ArrowAppear(float delay, float time);
    void ArrowDisappear(float time);
    void HideArrow();

    int PercentToAppear() const { return percentToAppear; }
    Ref<HeroPresentationSO> HeroPresentationSo() const { return heroPresentationSO; }
    Ref<Image> Shadow() const { return shadow; }

    static void Describe(Type<UIRewardHeroChanceCard>& type);

private:
    Routine ArrowDance(float delay);

    int percentToAppear = 0;
    Ref<Object> tokensPreview;
    Ref<Text> percentsText;
    Ref<Image> shadow;
    Ref<Image> arrow;
    float fadeInHeight = 44.2f;
    float jumpHeight = 46.8f;
    Ref<HeroPresentationSO> heroPresentationSO;
    RoutineHandle arrowRoutine;
    bool arrowHidden = false;
};

}  // namespace nightjar
