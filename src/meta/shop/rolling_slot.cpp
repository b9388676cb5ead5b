/*
 * Spins one reel of three reused cards until an item settled beforehand stands in the middle, then
 * takes the click that buys it. Setup comes first, since it makes the cards and works out the
 * speeds that Roll and Reroll use. RollingRoutine moves the cards, lets Recycle feed them new
 * items, and hands over to Stop and then AfterRoll, which brings up the button for the reel's
 * purchase model. Clicks end in RequestPurchase, which raises EventItemClick; the answer comes
 * back through ProcessPurchase. A bought card flies to its target, and EventFlyIn reports its
 * arrival.
 */
#include "meta/shop/rolling_slot.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "foundation/random/random_picks.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta_screens/proposal/ui_proposal_card_shop.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "ui/adverts/ui_ad_button.h"
#include "ui/widgets/ui_button.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(RollingSlot);

namespace {

// In card heights: a card is handed to the top once it is this far below the centre, and the reel stops when its
// item's card lies within the window below the centre.
constexpr float kRecycleDepth = 1.2f;
constexpr float kStopWindowLow = 0.3f;
constexpr float kStopWindowHigh = 0.1f;
constexpr float kSeekSpeedShare = 0.8f;     // of full speed, the least while it seeks
constexpr float kDecelerationShare = 1.5f;  // of full speed, lost in the time it takes to pass one card

// Seconds.
constexpr float kSnapTime = 0.5f;
constexpr float kRerollFade = 0.33f;
constexpr float kButtonsAppear = 0.25f;
constexpr float kButtonShrink = 0.5f;
constexpr float kCoinsShowTime = 0.9f;
constexpr float kFlyTime = 0.375f;
constexpr float kFadeTime = 0.15f;
constexpr float kFadeDelay = 0.2f;
constexpr float kMessageLife = 3;

Vec3 PlayerPosition()
{
    const Ref<Character> player = GameConnector::Player();
    return player ? player->GetTransform().Position() : Vec3();
}

// The flag is cleared even when the button's object is inactive; only an active one is also
// refreshed.
void StopPulse(UIButton& button)
{
    button.autoScale = false;
    if (button.GetObject().IsActive()) {
        button.UpdateButton();
    }
}

/// The coin and advert buttons shrink away once their item is bought.
void HideEffect(const Ref<UIButton>& button)
{
    // CardBought passes both paid buttons without asking which one the reel uses, so one that is
    // not on show is dropped here.
    if (!button || !button->GetObject().IsActive()) {
        return;
    }
    // Clicks stop at once, though the object stays active for the half second it takes to shrink.
    button->SetInteractable(false);
    button->GetTransform()
        .TweenScale(0, kButtonShrink)
        .SetEase(Ease::InCubic)
        .OnComplete([object = Ref<Object>(&button->GetObject())] {
            if (object) {
                object->SetActive(false);
            }
        });
}

}  // namespace

void RollingSlot::Describe(Type<RollingSlot>& type)
{
    type.Field("scrollTransform", &RollingSlot::scrollTransform).Required();
    type.Field("itemsCollection", &RollingSlot::itemsCollection).Required();
    type.Field("cardTemplate", &RollingSlot::cardTemplate).Required();
    type.Field("cardButton", &RollingSlot::cardButton).Required();
    type.Field("adButton", &RollingSlot::adButton).Required();
    type.Field("moneyButton", &RollingSlot::moneyButton).Required();
    type.Field("freeButton", &RollingSlot::freeButton).Required();
    type.Field("adButtonCanvasGroup", &RollingSlot::adButtonCanvasGroup).Required();
    type.Field("moneyButtonCanvasGroup", &RollingSlot::moneyButtonCanvasGroup).Required();
    type.Field("freeButtonCanvasGroup", &RollingSlot::freeButtonCanvasGroup).Required();
    type.Field("moneyText", &RollingSlot::moneyText).Required();
    type.Field("animationComingSoon", &RollingSlot::animationComingSoon).Required();
    type.Field("soonShift", &RollingSlot::soonShift);
    type.Field("moneyButtonBG", &RollingSlot::moneyButtonBG).Required();
    type.Field("moneyButtonBGAvailable", &RollingSlot::moneyButtonBGAvailable).Required();
    type.Field("moneyButtonBGLocked", &RollingSlot::moneyButtonBGLocked).Required();
    type.Field("cardFlare", &RollingSlot::cardFlare).Required();
    type.Field("availableCostColor", &RollingSlot::availableCostColor).Required();
    type.Field("lockedCostColor", &RollingSlot::lockedCostColor).Required();
    type.Field("rollingState", &RollingSlot::rollingState);
    // Check looks for these names in the buttons' events, so a renamed handler has to change in
    // both places.
    type.Method("OnClick", &RollingSlot::OnClick);
    type.Method("OnMoneyButton", &RollingSlot::OnMoneyButton);
    type.Method("OnAdButton", &RollingSlot::OnAdButton);
    type.Rule(&RollingSlot::Check);
}

void RollingSlot::Check(Complaints& complaints) const
{
    if (!cardButton || !freeButton || !moneyButton || !adButton || !scrollTransform) {
        return;
    }
    if (!cardButton->EventClick.Calls(*this, "OnClick") || !freeButton->EventClick.Calls(*this, "OnClick")) {
        complaints.emplace_back("the card and the free button must call this reel's OnClick");
    }
    if (!moneyButton->EventClick.Calls(*this, "OnMoneyButton")) {
        complaints.emplace_back("the coin button must call this reel's OnMoneyButton");
    }
    // The advert button is tied through its reward and not its plain click, so OnAdButton runs for
    // a reward rather than for the press.
    if (!adButton->rewardedClick.Calls(*this, "OnAdButton")) {
        complaints.emplace_back("the advert button's reward must call this reel's OnAdButton");
    }
    // Without a mask the cards that wait above and below would show.
    if (!scrollTransform->GetInParents<Mask>()) {
        complaints.emplace_back("the strip of cards must lie inside a Mask");
    }
}

// The full height of the card, before heightReduction. Speeds, the stop window and the recycling
// depth are measured in it, while the spacing of the cards uses the reduced height.
float RollingSlot::HeightOf(const UIProposalCardShop& card)
{
    return card.GetRectangle()->Height();
}

void RollingSlot::Setup(const RouletteSlotData& data, Ref<Rectangle> flyIn, float cardsPerSecond, float rollTimeSecs)
{
    slotData = data;
    flyInTransform = flyIn;
    const List<std::string>& ids = data.ItemIds();
    // The chosen item is looked up while the index still refers to the order of the ids. After the
    // shuffle below, only a comparison of items can find it.
    correctItem = itemsCollection->GetItemById(ids[data.CorrectIndex()]);

    possibleItems.clear();
    for (const std::string& id : ids) {
        possibleItems.push_back(itemsCollection->GetItemById(id));
    }
    ShuffleItems();

    // The draw takes items out of a copy, so possibleItems stays whole for Recycle. The list needs
    // at least three entries for each draw to find something.
    List<Ref<PlayerItem>> pool = possibleItems;
    const Vec3 templatePosition = cardTemplate->GetTransform().LocalPosition();
    for (int j = 0; j < 3; ++j) {
        const Ref<PlayerItem> item = FrameworkExtensions::Random(pool);
        pool.Remove(item);
        const Ref<UIProposalCardShop> card = Instantiate(cardTemplate, {.parent = scrollTransform});
        card->Build(item);
        card->HideDescription(0);
        // Cards are made from the bottom up but stored from the top down: j = 0 becomes cards[2],
        // below the centre, and j = 2 becomes cards[0], above it. With a height of 400 and a
        // reduction of 0.9 they stand at -360, 0 and 360.
        const float y = HeightOf(*card) * static_cast<float>(j - 1) * heightReduction;
        card->GetTransform().SetLocalPosition({templatePosition.x, y, templatePosition.z});
        card->GetObject().SetName(fmt::format("Card{0}", 2 - j));
        cards[2 - j] = card;
    }
    lastCard = cards[2];
    centralCard = cards[1];
    lastCardTransform = lastCard->GetRectangle();
    centralCardTransform = centralCard->GetRectangle();
    purchaseModel = data.Model();

    const float h = HeightOf(*lastCard);
    rollSpeedMax = h * cardsPerSecond;
    rollTime = rollTimeSecs;
    // Full speed is reached in half the rolling time. Cards 400 high, 5 cards a second and 2
    // seconds of rolling give a full speed of 2000, an acceleration of 2000 and a deceleration of
    // 1.5 * 2000 / 0.2 = 15000. Height, cardsPerSecond and rollTimeSecs all end up in divisors, so
    // none may be zero.
    rollAcceleration = rollSpeedMax / (rollTimeSecs * 0.5f);
    rollDecelleration = kDecelerationShare * rollSpeedMax / (h / rollSpeedMax);
    soundTime = h / rollSpeedMax;
    // The reel starts out locked and AfterRoll does not unlock it; that is left to the caller.
    SetInteractable(false);
}

// The delay lengthens the spin instead of postponing it, so reels given growing delays tend to
// stop one after another.
void RollingSlot::Roll(std::function<void()> onFinish, float delay)
{
    for (const Ref<UIProposalCardShop>& card : cards) {
        card->HideDescription(0);
    }
    rollingState = RollingState::Rolling;
    StartRoutine(RollingRoutine(delay, true, [this, onFinish = std::move(onFinish)] { AfterRoll(onFinish); }));
}

// Unlike Roll, this starts from a standstill and fades the old name and button out while the cards
// gather speed. The spin should outlast that fade, because the button is switched off only at the
// fade's end and AfterRoll switches it on again.
void RollingSlot::Reroll(std::function<void()> onFinish, float delay)
{
    for (const Ref<UIProposalCardShop>& card : cards) {
        card->HideDescription(kRerollFade);
    }
    HidePurchaseButtons(kRerollFade);
    rollingState = RollingState::Rolling;
    StartRoutine(RollingRoutine(delay, false, [this, onFinish = std::move(onFinish)] { AfterRoll(onFinish); }));
}

void RollingSlot::AfterRoll(const std::function<void()>& onFinish)
{
    // The state changes before the callback, so code run by onFinish already finds the reel
    // finished.
    rollingState = RollingState::Finished;
    ShowPurchaseButtons(kButtonsAppear);
    if (onFinish) {
        onFinish();
    }
}

Routine RollingSlot::RollingRoutine(float additionalTime, bool startFast, std::function<void()> onStopped)
{
    float speed = startFast ? rollSpeedMax : 0;
    float timer = 0;
    float soundTimer = 0;
    while (timer < rollTime + additionalTime) {
        const float dt = Time::Delta();
        if (speed < rollSpeedMax) {
            speed += dt * rollAcceleration;
        } else {
            speed = rollSpeedMax;
        }
        timer += dt;
        soundTimer += dt;
        if (soundTimer > soundTime) {
            AudioManager::PlayAtPosition(AudioPlace::UI_Roll, Vec3());
            soundTimer = 0;
        }
        MoveCards(dt * speed);
        Recycle();
        co_await NextFrame();
    }

    // The time is up, but the reel runs on until correctItem is the centre card, and it brakes
    // only while that card is there. The item must be in possibleItems, or this loop would not
    // end.
    while (true) {
        const float dt = Time::Delta();
        if (centralCard->Item() == correctItem) {
            speed = Clamp(speed - dt * rollDecelleration, kSeekSpeedShare * rollSpeedMax, rollSpeedMax);
            const float h = HeightOf(*centralCard);
            const float y = centralCard->GetTransform().LocalPosition().y;
            // Cards move down, so the right one gets here just after passing the centre: between
            // -120 and -40 for a height of 400. If one frame carries it past the window, the reel
            // keeps turning until the item comes round again.
            if (y > -kStopWindowLow * h && y < -kStopWindowHigh * h) {
                break;
            }
        }
        MoveCards(dt * speed);
        Recycle();
        co_await NextFrame();
    }

    Stop();
    onStopped();
}

void RollingSlot::MoveCards(float distance)
{
    for (const Ref<UIProposalCardShop>& card : cards) {
        Transform& transform = card->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() - Vec3(0, distance, 0));
    }
}

void RollingSlot::Recycle()
{
    if (lastCard->GetTransform().LocalPosition().y >= -kRecycleDepth * HeightOf(*lastCard)) {
        return;
    }
    // Steps through the shuffled list and wraps, so with five items index 4 is followed by 0. The
    // list must not be empty, as its count is the divisor.
    currentItemIndex = (currentItemIndex + 1) % possibleItems.Count();
    lastCard->Build(possibleItems[currentItemIndex]);
    lastCard->HideDescription(0);
    // The top card's place has to be read before the rotation changes which card is cards[0]. With
    // a height of 400 and no reduction, a bottom card at -490 passes the limit of -480 and moves
    // to 710, one step above the top card at 310, which then becomes the centre.
    const Vec3 top = cards[0]->GetTransform().LocalPosition();
    lastCard->GetTransform().SetLocalPosition(top + Vec3(0, HeightOf(*lastCard) * heightReduction, 0));
    // Moving the last entry to the front keeps the array in order from top to bottom. The
    // shortcuts below must be renewed afterwards, since they still point at the former bottom and
    // centre cards.
    std::ranges::rotate(cards, cards.end() - 1);
    lastCard = cards[2];
    centralCard = cards[1];
    lastCardTransform = lastCard->GetRectangle();
    centralCardTransform = centralCard->GetRectangle();
}

void RollingSlot::Stop()
{
    centralCard->ShowDescription(kSnapTime);
    // All three cards get the same shift, which keeps their spacing. A centre card at -80 moves
    // them all up by 80 and comes to rest at the strip's origin.
    const Vec3 shift = -centralCard->GetTransform().LocalPosition();
    for (const Ref<UIProposalCardShop>& card : cards) {
        Transform& transform = card->GetTransform();
        transform.TweenLocalPosition(transform.LocalPosition() + shift, kSnapTime);
    }
    AudioManager::PlayAtPosition(AudioPlace::UI_Equip_Appear, Vec3());
    const Ref<PlayerItem> item = centralCard->Item();
    cardFlare->SetActive(item && item->HeroSpecific());
}

Ref<UIButton> RollingSlot::ButtonOf(PurchaseModel model) const
{
    switch (model) {
    case PurchaseModel::WatchAd:
        return adButton;
    case PurchaseModel::Money:
        return moneyButton;
    case PurchaseModel::Free:
        return freeButton;
    }
    // Reached only for a value outside the three models. ShowPurchaseButtons uses the result
    // untested, so purchaseModel must be one of them.
    return {};
}

Ref<CanvasGroup> RollingSlot::GroupOf(PurchaseModel model) const
{
    switch (model) {
    case PurchaseModel::WatchAd:
        return adButtonCanvasGroup;
    case PurchaseModel::Money:
        return moneyButtonCanvasGroup;
    case PurchaseModel::Free:
        return freeButtonCanvasGroup;
    }
    return {};
}

void RollingSlot::ShowPurchaseButtons(float time)
{
    ButtonOf(purchaseModel)->GetObject().SetActive(true);
    if (purchaseModel == PurchaseModel::Money) {
        // The price is read as the button appears, so ChangeCorrectItem has to come before the
        // reel stops for the text to match the item.
        moneyText->SetText(std::to_string(correctItem->GetShopCost()));
    }
    const Ref<CanvasGroup> group = GroupOf(purchaseModel);
    group->SetAlpha(0);
    group->TweenAlpha(1, time);
}

void RollingSlot::HidePurchaseButtons(float time)
{
    const Ref<CanvasGroup> group = GroupOf(purchaseModel);
    group->SetAlpha(1);
    group->TweenAlpha(0, time).OnComplete([button = ButtonOf(purchaseModel)] {
        if (button) {
            button->GetObject().SetActive(false);
        }
    });
}

void RollingSlot::SetInteractable(bool active)
{
    // The advert button is converted because a braced list in a loop needs elements of one type.
    for (const Ref<UIButton>& button : {cardButton, Ref<UIButton>(adButton), moneyButton, freeButton}) {
        StopPulse(*button);
    }
    for (const Ref<UIButton>& button : {cardButton, Ref<UIButton>(adButton), moneyButton, freeButton}) {
        button->SetInteractable(active);
    }
}

// Call this after SetInteractable, which stops the pulse whichever value it is given.
void RollingSlot::SetupCardAutoscale(float offset)
{
    cardButton->autoScaleOffset = offset;
    cardButton->autoScale = true;
    cardButton->autoScaleTime = autoScaleTimeConst;
    if (cardButton->GetObject().IsActive()) {
        cardButton->UpdateButton();
    }
}

// Changes the look alone: a locked button can still be clicked, and the refusal then comes through
// ProcessPurchase.
void RollingSlot::UpdateMoneyButton(bool available)
{
    moneyButtonBG->SetSprite(available ? moneyButtonBGAvailable : moneyButtonBGLocked);
    moneyText->SetColor(available ? availableCostColor : lockedCostColor);
}

// The index counts in the order of the slot's ids, not in the shuffled possibleItems. It affects
// the next stop and leaves the cards on show alone.
void RollingSlot::ChangeCorrectItem(int index)
{
    correctItem = itemsCollection->GetItemById(slotData->ItemIds()[index]);
}

void RollingSlot::OnClick()
{
    if (purchaseModel == PurchaseModel::WatchAd) {
        // A click on the card is passed to the advert button, so the purchase is requested only
        // through OnAdButton.
        adButton->FakeClick();
    } else {
        RequestPurchase();
    }
}

void RollingSlot::OnMoneyButton()
{
    RequestPurchase();
}

void RollingSlot::OnAdButton()
{
    RequestPurchase();
}

void RollingSlot::RequestPurchase()
{
    // After a purchase the reel stays finished and its free button stays in view, but it has nothing more to sell.
    if (rollingState == RollingState::Finished && !purchased) {
        // Nothing is paid or given here. The listener gets the reel and settles the purchase by
        // calling ProcessPurchase.
        EventItemClick.Raise(this);
    }
}

// The sound plays for either outcome. A refusal leaves purchased unset, so the same item can be
// tried again.
void RollingSlot::ProcessPurchase(bool successful, const std::string& reasonIfNotSuccessful)
{
    AudioManager::PlayAtPosition(AudioPlace::UI_Equip_Select, PlayerPosition());
    if (!successful) {
        if (centralCard) {
            ShowFlyingMessage(centralCard->GetTransform().Position(), reasonIfNotSuccessful);
        }
        return;
    }
    purchased = true;
    CardBought();
}

void RollingSlot::CardBought()
{
    HideEffect(adButton);
    HideEffect(moneyButton);
    cardButton->SetInteractable(false);
    // Coins are shown on the card for 0.9 seconds before it leaves; other items fly off at once.
    const Ref<PlayerMoneyItem> coins = centralCard ? centralCard->Item().As<PlayerMoneyItem>() : nullptr;
    if (coins) {
        coins->Appear();
        centralCard->Rebuild(coins);
        SingletonTimer::AddTimer(kCoinsShowTime, [this] { CardFlyIn(); });
    } else {
        CardFlyIn();
    }
}

void RollingSlot::CardFlyIn()
{
    const Ref<UIProposalCardShop> card = centralCard;
    if (!card) {
        return;
    }
    card->SetRounded();
    Transform& transform = card->GetTransform();
    // The card has to leave the masked strip, or it would be clipped on its way. Keeping its world
    // position stops it from jumping as the parent changes.
    transform.SetParent(flyInTransform->Parent(), Keep::World);
    transform.TweenPosition(flyInTransform->Position(), kFlyTime).SetEase(Ease::InQuad);
    // The fade ends at 0.2 + 0.15 = 0.35 seconds, just before the flight and the shrinking end at
    // 0.375, so the card is gone from view when it is destroyed.
    card->Disappear(kFadeTime, kFadeDelay);
    transform.TweenScale(0, kFlyTime).SetEase(Ease::InQuad).OnComplete([this, card] {
        if (!card) {
            return;
        }
        // The tweens are ended before their targets are destroyed, and listeners are told last.
        Tweens::Kill(&card->GetTransform());
        Tweens::Kill(card->Group().Get());
        Destroy(Ref<Object>(&card->GetObject()));
        EventFlyIn.Raise(this);
    });
}

void RollingSlot::ShowFlyingMessage(Vec3 sourcePosition, const std::string& message)
{
    const Vec3 at = sourcePosition + soonShift * Canvas::PixelsPerUnit();
    const Ref<Object> note = Instantiate(
        animationComingSoon, {.parent = &GetTransform(), .position = at, .rotation = GetTransform().Rotation()});
    if (const Ref<Text> text = note->GetInChildren<Text>()) {
        text->SetText(message);
    }
    Destroy(note, kMessageLife);
}

// The order made here is the one in which Recycle deals out items, so it lasts for the whole spin.
void RollingSlot::ShuffleItems()
{
    FrameworkExtensions::Shuffle(possibleItems);
}

// Reads the card in the centre and not correctItem; the two agree when a roll stops, but may
// differ before that. Null if there is no centre card.
Ref<PlayerItem> RollingSlot::ChosenCardItem() const
{
    return centralCard ? centralCard->Item() : nullptr;
}

}  // namespace nightjar
