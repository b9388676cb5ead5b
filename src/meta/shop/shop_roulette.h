#pragma once

#include "engine/scene/component.h"
#include "meta/shop/roulette_slot_data.h"

#include <map>

namespace nightjar {

class CanvasGroup;
class PlayerItem;
class Rectangle;
class RollingSlot;
class UICurrencyNode2;

/// The machine inside the proposal screen: three reels that spin together and stop one after another, each on the item
/// it offers, which it sells free, for coins from the wallet or for an advert. A bought item goes into the hero's
/// inventory when its card has flown to him, or when the roulette goes away before that.
class ShopRoulette : public Component {
public:
    static constexpr int kSlots = 3;

    /// Every reel has stopped.
    Event<> EventRollEnd;
    /// A bought card has arrived, and the inventory has its item.
    Event<> EventFlewIn;
    /// The item, and whether it was paid for with an advert.
    Event<Ref<PlayerItem>, bool> EventItemBought;

    void Setup(const List<RouletteSlotData>& data, Ref<Rectangle> cardFlyInRect, Ref<UICurrencyNode2> wallet);
    void Appear();
    /// Hands over what was bought and has not arrived yet, then fades out.
    void Disappear();
    /// None tests all.
    void UpdateCostButtons(Ref<RollingSlot> ignoreSlot = {});
    void StartRolling();
    void ShuffleSlotData();
    /// Cards that were paid for and are still on their way to the hero.
    int CardsInFlight() const { return static_cast<int>(awaited.size()); }

    static void Describe(Type<ShopRoulette>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnRollFinished();
    void OnItemClick(Ref<RollingSlot> slot);
    void Buy(Ref<RollingSlot> slot, bool throughAd);
    void OnFlyIn(Ref<RollingSlot> slot);
    void TakeBoughtItem(Ref<RollingSlot> slot);
    bool CanAfford(const RollingSlot& slot) const;
    void Check(Complaints& complaints) const;

    float delayBeforeFirstRoll = 0.5f;  // seconds, times the reel's index
    float delayBetweenRolls = 0.5f;
    float rollSpeed = 0;  // cards a second
    float rollTime = 0;   // seconds
    List<Ref<RollingSlot>> slots;
    Ref<CanvasGroup> canvasGroup;
    List<RouletteSlotData> slotData;
    Ref<UICurrencyNode2> currencyNode;
    std::map<Ref<RollingSlot>, Ref<PlayerItem>> awaited;  // bought, and not yet in the inventory
};

}  // namespace nightjar
