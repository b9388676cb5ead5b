#pragma once

#include "meta_screens/boss_reward/ui_reward_panel.h"

namespace nightjar {

class Image;

/// The special offer: the reward multiplied, for an advert, above the regular row. A cross that shows late turns it
/// down. Only the first of a claim and a close acts.
class UIRewardSpecialPanel : public UIRewardPanel {
public:
    Event<> EventClaimRewardStart;
    /// Its cards have been given.
    Event<> EventClaimRewardDone;

    /// The advert has been watched.
    void OnClickMoneyForAd();
    /// Bound to the cross.
    void CloseSpecialOffer();

    void SpecialOfferAppear();
    void ShowOrTitle();
    Routine AppearSpecialCards();
    void ShowCrossButton();

    Routine GiveReward() override;

    static void Describe(Type<UIRewardSpecialPanel>& type);

private:
    Routine AppearCard(Ref<UIRewardCardBase> card, Vec2 slot);
    Routine HideSpecialOffer();
    /// The picture of the cross that fades in.
    Ref<Image> CrossImage() const;
    void Check(Complaints& complaints) const;

    Ref<Text> ORTitle;
    Ref<Rectangle> specialOffer;
    Ref<UIButton> crossBtn;

    bool decided = false;  // the claim or the close has acted
};

}  // namespace nightjar
