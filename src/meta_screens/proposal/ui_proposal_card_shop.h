#pragma once

#include "meta_screens/proposal/ui_proposal_card_item.h"

namespace nightjar {

class Rectangle;
class UICurrencyNode2;

/// The card that spins on a reel of the shop's roulette. On the reel it stands on its rarity's rounded background;
/// bought, it takes the plain one and flies off.
class UIProposalCardShop : public UIProposalCardItem {
public:
    void Build(Ref<PlayerItem> newItem);
    /// For a bag of coins whose amount has just been drawn: shows the amount. Any other item stays as it is.
    void Rebuild(Ref<PlayerItem> newItem);
    void SetRounded();
    /// Fades the whole card after `delay`.
    void Disappear(float time, float delay);

    Ref<Rectangle> GetRectangle() const { return rectangle; }

    static void Describe(Type<UIProposalCardShop>& type);

private:
    Ref<Rectangle> rectangle;
    Ref<Image> heroSpecificIcon;
    Ref<Object> heroSpecificItemVisual;
    bool inPool = false;
    // Kept for the layouts that mark a card so; the card itself never reads them.
    bool rewardOnly = false;
    bool moneyOnly = false;
    Ref<UICurrencyNode2> currencyNode;
};

}  // namespace nightjar
