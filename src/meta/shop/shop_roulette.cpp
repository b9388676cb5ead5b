/*
 * Takes the roulette from its first spin to the handing over of what was bought. Setup gives the
 * reels their data and the wallet, Appear sets them rolling, and each reel reports back through
 * OnRollFinished. A click goes through OnItemClick to Buy, which notes the item in awaited under
 * its reel. The note is cleared by OnFlyIn or by Disappear, whichever comes first; both go through
 * TakeBoughtItem, so one purchase is not handed over twice.
 */
#include "meta/shop/shop_roulette.h"

#include "engine/base/fault.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "foundation/logging/dlog.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/items/player_inventory.h"
#include "meta/shop/rolling_slot.h"
#include "services/audio/audio_manager.h"
#include "services/localisation/localized_string.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/wallet/ui_currency_node2.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(ShopRoulette);

namespace {

// Beyond this a reel can step over the window in which it must stop, at 30 frames a second and the game's speed.
constexpr float kFastestRoll = 5;  // cards a second

// Seconds.
constexpr float kFadeInTime = 0.5f;
constexpr float kGrowTime = 0.4f;
constexpr float kGrowFrom = 0.7f;
constexpr float kFadeOutTime = 0.2f;
// The object is switched off when the fade ends at 0.2 s, so the last 0.1 s of this shrink is
// never seen.
constexpr float kShrinkTime = 0.3f;
constexpr float kShrinkTo = 0.85f;
// Counted from the stop of the last reel: the left reel, with its offset of 0.66, first pulses
// about 2.46 s after that stop.
constexpr float kPulsesAfter = 1.8f;

// The card pulses go round from the middle reel: by reel, the offset of each one's first.
constexpr std::array kPulseOffsets{0.66f, 0.0f, 1.32f};

constexpr std::string_view kSpendPlace = "shop_roulette";

}  // namespace

void ShopRoulette::Describe(Type<ShopRoulette>& type)
{
    type.Field("delayBeforeFirstRoll", &ShopRoulette::delayBeforeFirstRoll);
    type.Field("delayBetweenRolls", &ShopRoulette::delayBetweenRolls);
    type.Field("rollSpeed", &ShopRoulette::rollSpeed).Required();
    type.Field("rollTime", &ShopRoulette::rollTime).Required();
    type.Field("slots", &ShopRoulette::slots).Required();
    type.Field("canvasGroup", &ShopRoulette::canvasGroup).Required();
    type.Method("StartRolling", &ShopRoulette::StartRolling);
    type.Method("ShuffleSlotData", &ShopRoulette::ShuffleSlotData);
    type.Rule(&ShopRoulette::Check);
}

void ShopRoulette::Check(Complaints& complaints) const
{
    // An empty reference fails as well as a repeated one: for reels A, B, A the count of A is 2,
    // so the list is refused.
    const bool distinct = std::ranges::all_of(
        slots, [&](const Ref<RollingSlot>& slot) { return slot && std::ranges::count(slots, slot) == 1; });
    if (slots.Count() != kSlots || !distinct) {
        complaints.push_back(fmt::format("the roulette needs exactly {} different reels", kSlots));
    }
    // At 5 cards a second and 30 frames a second a reel moves a sixth of a card per frame.
    if (rollSpeed <= 0 || rollSpeed > kFastestRoll) {
        complaints.push_back(
            fmt::format("rollSpeed must be above 0 and at most {}, or a reel can miss its stop", kFastestRoll));
    }
    if (rollTime <= 0) {
        complaints.emplace_back("rollTime must be above 0");
    }
}

void ShopRoulette::OnEnable()
{
    for (const Ref<RollingSlot>& slot : slots) {
        slot->EventItemClick.Add(this, &ShopRoulette::OnItemClick);
        slot->EventFlyIn.Add(this, &ShopRoulette::OnFlyIn);
    }
}

void ShopRoulette::OnDisable()
{
    for (const Ref<RollingSlot>& slot : slots) {
        if (slot) {
            slot->EventItemClick.Remove(this, &ShopRoulette::OnItemClick);
            slot->EventFlyIn.Remove(this, &ShopRoulette::OnFlyIn);
        }
    }
}

// Must run before Appear, because the reels get their speed and time here. The wallet is read only
// for reels that sell for coins. Surplus data is logged and kept in slotData, though no reel is
// set up with it.
void ShopRoulette::Setup(const List<RouletteSlotData>& data, Ref<Rectangle> cardFlyInRect, Ref<UICurrencyNode2> wallet)
{
    slotData = data;
    currencyNode = wallet;
    if (slotData.Count() > slots.Count()) {
        DLog::Log("Кол-во данных больше чем кол-во слотов");
    }
    for (int i = 0; i < slots.Count(); ++i) {
        slots[i]->Setup(slotData[i], cardFlyInRect, rollSpeed, rollTime);
    }
}

void ShopRoulette::Appear()
{
    canvasGroup->SetAlpha(0);
    canvasGroup->TweenAlpha(1, kFadeInTime);
    GetTransform().SetLocalScale(kGrowFrom);
    GetTransform().TweenScale(1, kGrowTime).SetEase(Ease::OutBack);
    // The delay grows with the index: at the default 0.5 s the reels get 0, 0.5 and 1 s.
    for (int i = 0; i < slots.Count(); ++i) {
        slots[i]->Roll([this] { OnRollFinished(); }, delayBeforeFirstRoll * static_cast<float>(i));
    }
}

void ShopRoulette::StartRolling()
{
    // Every reel is locked before the first one rerolls, so a reel still waiting for its delay
    // cannot be bought from meanwhile.
    for (const Ref<RollingSlot>& slot : slots) {
        slot->SetInteractable(false);
    }
    for (int i = 0; i < slots.Count(); ++i) {
        slots[i]->Reroll([this] { OnRollFinished(); }, delayBetweenRolls * static_cast<float>(i));
    }
}

void ShopRoulette::ShuffleSlotData()
{
    // Each reel draws on its own, so two of them may get the same index.
    for (const Ref<RollingSlot>& slot : slots) {
        slot->ChangeCorrectItem(Random::Range(0, slotData.Count()));
    }
}

// The slot must have a chosen item; callers test that first. A balance equal to the cost is
// enough.
bool ShopRoulette::CanAfford(const RollingSlot& slot) const
{
    return currencyNode->GetCurrency() >= slot.ChosenCardItem()->GetShopCost();
}

// Runs once for each reel that stops. Every call refreshes the coin buttons, but the part after
// the all_of test waits until no reel is still moving.
void ShopRoulette::OnRollFinished()
{
    for (const Ref<RollingSlot>& slot : slots) {
        if (slot->ModelOfPurchse() == PurchaseModel::Money && slot->ChosenCardItem()) {
            slot->UpdateMoneyButton(CanAfford(*slot));
        }
    }
    const auto stopped = [](const Ref<RollingSlot>& slot) {
        return slot->StateOfRoll() == RollingSlot::RollingState::Finished;
    };
    if (!std::ranges::all_of(slots, stopped)) {
        return;
    }
    for (const Ref<RollingSlot>& slot : slots) {
        slot->SetInteractable(true);
    }
    SingletonTimer::AddTimer(kPulsesAfter, [this] {
        for (int i = 0; i < std::min(slots.Count(), static_cast<int>(kPulseOffsets.size())); ++i) {
            if (slots[i]) {
                slots[i]->SetupCardAutoscale(kPulseOffsets[i]);
            }
        }
    });
    EventRollEnd.Raise();
}

void ShopRoulette::OnItemClick(Ref<RollingSlot> slot)
{
    if (!slot->ChosenCardItem()) {
        return;
    }
    switch (slot->ModelOfPurchse()) {
    case PurchaseModel::WatchAd:
        Buy(slot, true);
        return;
    case PurchaseModel::Money:
        if (!CanAfford(*slot)) {
            slot->ProcessPurchase(false, LocalizedConstants::NotEnoughMoney.Value());
        } else {
            Buy(slot, false);
        }
        return;
    case PurchaseModel::Free:
        Buy(slot, false);
        return;
    }
    // Each known model returns inside the switch, so this is reached only by a value outside the
    // enum.
    throw Fault(fmt::format("purchase model {} is out of range", static_cast<int>(slot->ModelOfPurchse())));
}

void ShopRoulette::Buy(Ref<RollingSlot> slot, bool throughAd)
{
    const Ref<PlayerItem> item = slot->ChosenCardItem();
    const PurchaseModel model = slot->ModelOfPurchse();
    const int cost = item->GetShopCost();
    OstrelWrapper::TrackEvent((model == PurchaseModel::Free ? "buy_" : "rewardedbuy_") + item->ID());
    // Noted before ProcessPurchase, so that OnFlyIn finds the entry however soon the card arrives.
    awaited[slot] = item;
    slot->ProcessPurchase(true, "");
    AudioManager::PlayAtPosition(AudioPlace::UI_Equip_Select, Vec3());
    if (model == PurchaseModel::Money) {
        currencyNode->SpendCurrency(cost, std::string(kSpendPlace));
        // Runs after the spending, since CanAfford reads the new balance. With 100 coins, buying
        // at 60 leaves 40, and another reel's item at 50 becomes unaffordable.
        UpdateCostButtons(slot);
    }
    EventItemBought.Raise(item, throughAd);
}

void ShopRoulette::OnFlyIn(Ref<RollingSlot> slot)
{
    // A reel with nothing noted is ignored, for example when Disappear has already handed over its
    // item.
    if (awaited.contains(slot)) {
        TakeBoughtItem(slot);
        EventFlewIn.Raise();
    }
}

void ShopRoulette::TakeBoughtItem(Ref<RollingSlot> slot)
{
    const Ref<PlayerItem> item = awaited.at(slot);
    // Erased before the inventory is told, so CardsInFlight no longer counts this card while
    // TakeItem runs.
    awaited.erase(slot);
    PlayerInventory::Instance()->TakeItem(item, true);
}

void ShopRoulette::UpdateCostButtons(Ref<RollingSlot> ignoreSlot)
{
    for (const Ref<RollingSlot>& slot : slots) {
        if (slot != ignoreSlot && slot->ChosenCardItem() && slot->ModelOfPurchse() == PurchaseModel::Money) {
            slot->UpdateMoneyButton(CanAfford(*slot));
        }
    }
}

void ShopRoulette::Disappear()
{
    // A card may still be on its way, and the roulette goes before it arrives.
    for (const Ref<RollingSlot>& slot : slots) {
        if (awaited.contains(slot)) {
            TakeBoughtItem(slot);
        }
    }
    for (const Ref<RollingSlot>& slot : slots) {
        slot->SetInteractable(false);
    }
    // Stops a fade-in that is still running, which would otherwise pull the alpha against the
    // fade-out.
    Tweens::Kill(canvasGroup.Get());
    canvasGroup->TweenAlpha(0, kFadeOutTime).OnComplete([this] { GetObject().SetActive(false); });
    GetTransform().SetLocalScale(1);
    GetTransform().TweenScale(kShrinkTo, kShrinkTime).SetEase(Ease::OutBack);
}

}  // namespace nightjar
