#pragma once

#include "engine/scene/component.h"
#include "meta/shop/purchase_model.h"

namespace nightjar {

class CanvasGroup;
class PlayerItem;
class Rectangle;
class ShopItems;
class ShopRoulette;
class Text;
class UIButton;
class UICurrencyAdder2D;
class UICurrencyNode2;

/// Shows a proposal: a fresh roulette for the offered items, a continue button after a while, and coins for an
/// advert. Each purchase goes on to whoever listens; closing reports what was offered and taken.
///
/// A showing lives from `Appear` to the fade at the end of `Close`. Its roulette is made in `Appear` and destroyed
/// soon after continue.
class UIProposalScreen : public Component {
public:
    struct ItemAqusitionInfo {
        Ref<PlayerItem> item;
        bool isRewarded = false;  // paid for with an advert
    };

    /// The decoys of a reel, by its index.
    using PossibleItemsForSlot = std::function<List<Ref<PlayerItem>>(int)>;

    /// Continue was pressed, or the showing closed by itself.
    Event<> EventClose;
    /// Every purchase, and whether it was paid for with an advert.
    Event<Ref<PlayerItem>, bool> EventItemAcquire;

    /// With `onlyOneItem` the showing closes by itself once one card has flown in.
    void Appear(const ShopItems& offer, const List<PurchaseModel>& purchaseModels, bool onlyOne,
                const std::string& showingPlace, const PossibleItemsForSlot& possibleItemsFunc);
    void Close();
    /// Only the first of a showing acts.
    void OnCloseButton();
    /// The advert for more coins has been watched.
    void MoreMoneyRewardWatched();

    static void Describe(Type<UIProposalScreen>& type);

private:
    void OnFrame() override;

    void BuildRoulette(const PossibleItemsForSlot& possibleItemsFunc, const List<PurchaseModel>& purchaseModels);
    void ShowContinueButton();
    void OnRollEnd();
    void OnCardBought(Ref<PlayerItem> item, bool ad);
    void OnFlyIn();
    void SendReport() const;
    void Check(Complaints& complaints) const;

    Ref<ShopRoulette> shopRouletteTemplate;
    Ref<UIButton> continueButton;
    Ref<Rectangle> adMoneyRT;
    Ref<UIButton> adMoneyButton;
    Ref<Text> continueButtonText;
    Ref<Text> adMoneyText;
    Ref<Rectangle> playerRectangle;
    float fadeFreq = 4;  // radians a second
    float fadeAmpl = 0.3f;
    Ref<CanvasGroup> canvasGroup;
    Ref<UICurrencyNode2> currencyNode;
    Ref<UICurrencyAdder2D> currencyAdder;
    float continueStartTimeFirst = 2;  // seconds
    float continueStartTimeShop = 2;

    bool onlyOneItem = false;
    bool continueShowed = false;
    bool fade = false;
    float fadeTimer = 0;
    float continueStartTime = 0;
    std::string place;
    std::shared_ptr<ShopItems> shopItems;
    Ref<ShopRoulette> roulette;
    bool anyCardBought = false;  // never set
    float lifeTimer = 0;
    int moneyClicked = 0;
    List<ItemAqusitionInfo> itemsAquired;
    bool closing = false;  // continue has acted in this showing
};

}  // namespace nightjar
