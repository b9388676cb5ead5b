#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

class Rectangle;
class UIButton;
class UIRewardHeroCard;

/// One row of reward cards on a boss reward screen. Its cards jump out of the chest one by one and line up; the row
/// moves up or down with its title and hero card, and at last gives its cards one after another, each paying its
/// coins or tokens through `EventGiveReward`, before it closes.
class UIRewardPanel : public Component {
public:
    Event<> EventClosePanel;
    UIRewardCardBase::GiveRewardEvent EventGiveReward;

    /// With a special offer the row shares the screen with it: it stands higher, and gives itself once it is down.
    void Build(const List<Ref<UIRewardCardBase>>& newCards, bool hasSpecialReward);
    void OnEventGiveReward(RewardType type, int amount, Vec3 position);

    /// None when there is no hero among the cards.
    Ref<UIRewardHeroCard> GetHeroCard() const;
    /// Where the hero card stands in the row, in the card holder's space; zero without one.
    Vec3 HeroCardPosition() const;
    Transform& CardsHolder() const;
    const List<Ref<UIRewardCardBase>>& Cards() const { return cards; }

    /// Bound to the collect button.
    void Continue();

    virtual Routine JumpOutCards();
    virtual Routine GiveReward();
    virtual Routine HideCards();
    virtual void JumpCard(const Ref<UIRewardCardBase>& card);

    void AppearTitle();
    Routine AppearHeroCard(float delay);
    Routine AppearHeroPreview(float delay);
    Routine MoveCardsToTop();
    Routine GoDown();
    /// The title and the cards shrink away, and nothing is given.
    void HideReward();
    void HidePanel();
    void MoveUpCard(const Ref<UIRewardCardBase>& card, Vec2 position);

    /// The x of slot `index` in a row of `count` slots of `width`, centred on 0.
    static float GetCentredXPosition(float width, int index, int count);
    static Vec2 GetCardPositionInRow(float width, int index, int count, float y);

    static void Describe(Type<UIRewardPanel>& type);

protected:
    void InitCards();
    void HideCard(const Ref<UIRewardCardBase>& card);
    void ClosePanel();
    void AppearCollectButton();
    /// The scale of the cards in the row: smaller when it shares the screen.
    float RowScale() const;

    Ref<Rectangle> title;
    Ref<UIButton> collectButton;
    Ref<Transform> cardsHolder;
    Ref<Rectangle> jumpCardPosition;
    Ref<Rectangle> fallCardsPosition;
    Ref<Rectangle> topCardsPosition;
    Ref<Rectangle> titleLowPosition;

    List<Ref<UIRewardCardBase>> cards;
    Ref<Rectangle> panelRectangle;
    bool needGoTop = false;
};

}  // namespace nightjar
