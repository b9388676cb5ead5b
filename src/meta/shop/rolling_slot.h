#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "meta/shop/purchase_model.h"
#include "meta/shop/roulette_slot_data.h"

#include <array>
#include <optional>

namespace nightjar {

class CanvasGroup;
class Image;
class ItemsCollection;
class PlayerItem;
class Rectangle;
class Sprite;
class Text;
class UIAdButton;
class UIButton;
class UIProposalCardShop;

/// One reel of the shop's roulette: a strip of three cards that scrolls down, and hands the card that leaves at the
/// bottom to the top with the next item of its strip. It cruises, then slows and stops on the frame on which its
/// offered item lies just below the centre, and snaps it up. Its buttons sell that item; a bought card flies off.
///
/// It waits until set up, is rolling until it stops, and then stays finished, also once its card has gone.
class RollingSlot : public Component {
public:
    using PurchaseModel = nightjar::PurchaseModel;
    enum class RollingState { Waiting, Rolling, Finished };

    static constexpr float heightReduction = 0.949f;   // card spacing, in card heights
    static constexpr float autoScaleTimeConst = 3.5f;  // seconds between the card's pulses

    /// The reel asks to sell its item.
    Event<Ref<RollingSlot>> EventItemClick;
    /// Its bought card has arrived.
    Event<Ref<RollingSlot>> EventFlyIn;

    /// `cardsPerSecond` is the cruising speed; `rollTimeSecs` how long it cruises before it looks for its item.
    void Setup(const RouletteSlotData& data, Ref<Rectangle> flyIn, float cardsPerSecond, float rollTimeSecs);
    /// From full speed. `delay` is further time at cruise, not a wait.
    void Roll(std::function<void()> onFinish, float delay);
    /// From a standstill.
    void Reroll(std::function<void()> onFinish, float delay);

    void SetInteractable(bool active);
    /// The card's first pulse comes `offset` and one second from now.
    void SetupCardAutoscale(float offset);
    void UpdateMoneyButton(bool available);
    /// The reel will stop on this entry of its strip.
    void ChangeCorrectItem(int index);

    void ProcessPurchase(bool successful, const std::string& reasonIfNotSuccessful);
    void CardBought();
    void CardFlyIn();
    void ShowFlyingMessage(Vec3 sourcePosition, const std::string& message);

    // Bound to its buttons.
    void OnClick();
    void OnMoneyButton();
    void OnAdButton();

    void ShuffleItems();

    RollingState StateOfRoll() const { return rollingState; }
    /// The centre card's item, while that card is there.
    Ref<PlayerItem> ChosenCardItem() const;
    PurchaseModel ModelOfPurchse() const { return purchaseModel; }

    static void Describe(Type<RollingSlot>& type);

private:
    void RequestPurchase();
    Routine RollingRoutine(float additionalTime, bool startFast, std::function<void()> onStopped);
    void MoveCards(float distance);
    void Recycle();
    void Stop();
    void AfterRoll(const std::function<void()>& onFinish);
    void ShowPurchaseButtons(float time);
    void HidePurchaseButtons(float time);
    Ref<UIButton> ButtonOf(PurchaseModel model) const;
    Ref<CanvasGroup> GroupOf(PurchaseModel model) const;
    static float HeightOf(const UIProposalCardShop& card);
    void Check(Complaints& complaints) const;

    Ref<Transform> scrollTransform;
    Ref<ItemsCollection> itemsCollection;
    Ref<UIProposalCardShop> cardTemplate;
    Ref<UIButton> cardButton;
    Ref<UIAdButton> adButton;
    Ref<UIButton> moneyButton;
    Ref<UIButton> freeButton;
    Ref<CanvasGroup> adButtonCanvasGroup;
    Ref<CanvasGroup> moneyButtonCanvasGroup;
    Ref<CanvasGroup> freeButtonCanvasGroup;
    Ref<Text> moneyText;
    Ref<Object> animationComingSoon;
    Vec3 soonShift;  // in canvas units
    Ref<Image> moneyButtonBG;
    Ref<Sprite> moneyButtonBGAvailable;
    Ref<Sprite> moneyButtonBGLocked;
    Ref<Object> cardFlare;
    Color availableCostColor;
    Color lockedCostColor;

    // In the strip's units and seconds.
    float rollAcceleration = 0;
    float rollDecelleration = 0;
    float rollSpeedMax = 0;
    float rollTime = 0;
    float soundTime = 0;

    std::array<Ref<UIProposalCardShop>, 3> cards;  // top to bottom
    List<Ref<PlayerItem>> possibleItems;
    RollingState rollingState = RollingState::Waiting;
    PurchaseModel purchaseModel = PurchaseModel::Free;
    Ref<PlayerItem> correctItem;
    std::optional<RouletteSlotData> slotData;
    std::int32_t currentItemIndex = 0;
    Ref<UIProposalCardShop> lastCard;
    Ref<UIProposalCardShop> centralCard;
    Ref<Rectangle> lastCardTransform;
    Ref<Rectangle> centralCardTransform;
    Ref<Rectangle> flyInTransform;
    bool purchased = false;  // a reel sells its item once
};

}  // namespace nightjar
