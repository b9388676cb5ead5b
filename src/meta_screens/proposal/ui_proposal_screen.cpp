/*
 * Runs one proposal from its opening to its report. Appear keeps the offer and builds a roulette,
 * whose events then drive the rest: the end of the roll brings the coins button, a purchase is
 * passed on and recorded, and a fly-in may close the screen. OnFrame counts the time to the
 * continue button and pulses its label. Closing has two steps: OnCloseButton raises EventClose and
 * destroys the roulette, while the report and the fade wait for Close, which the screen does not
 * call itself.
 */
#include "meta_screens/proposal/ui_proposal_screen.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "foundation/logging/dlog.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/items/player_item.h"
#include "meta/shop/proposal_items.h"
#include "meta/shop/shop_roulette.h"
#include "services/config/remote_config_initter.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/adverts/ui_ad_button.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/wallet/ui_currency_node2.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace nightjar {

NIGHTJAR_CLASS(UIProposalScreen);

namespace {

// The report has this many purchase keys however many cards were taken.
constexpr int kReportedPurchases = 3;
constexpr float kPulseMiddle = 0.7f;  // the continue label's alpha, round which it pulses

// Seconds.
constexpr float kContinueDelay = 1.5f;
constexpr float kContinueGrowTime = 0.3f;
constexpr float kContinueGrowFrom = 0.6f;
constexpr float kPulseDelay = 2;
constexpr float kCoinsButtonDelay = 0.5f;
constexpr float kCoinsButtonGrowTime = 0.5f;
constexpr float kCoinsButtonGrowFrom = 0.5f;
constexpr float kAutoCloseDelay = 0.2f;
constexpr float kShrinkTime = 0.15f;
constexpr float kShrinkTo = 0.5f;
constexpr float kCloseDelay = 0.35f;
constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.3f;

// The coins for an advert: once, and then once more.
constexpr float kPayoutShrinkTime = 0.5f;
constexpr float kPayoutShrinkTo = 0.5f;
constexpr float kLastPayoutShrinkTo = 0.3f;
constexpr float kPayoutReturnDelay = 1;
constexpr float kPayoutReturnFrom = 0.6f;
constexpr float kPayoutReturnTime = 0.6f;

void SetActive(const Ref<Rectangle>& rectangle, bool active)
{
    rectangle->GetObject().SetActive(active);
}

}  // namespace

void UIProposalScreen::Describe(Type<UIProposalScreen>& type)
{
    type.Field("shopRouletteTemplate", &UIProposalScreen::shopRouletteTemplate).Required();
    type.Field("continueButton", &UIProposalScreen::continueButton).Required();
    type.Field("adMoneyRT", &UIProposalScreen::adMoneyRT).Required();
    type.Field("adMoneyButton", &UIProposalScreen::adMoneyButton).Required();
    type.Field("continueButtonText", &UIProposalScreen::continueButtonText).Required();
    type.Field("adMoneyText", &UIProposalScreen::adMoneyText).Required();
    type.Field("playerRectangle", &UIProposalScreen::playerRectangle).Required();
    type.Field("fadeFreq", &UIProposalScreen::fadeFreq);
    type.Field("fadeAmpl", &UIProposalScreen::fadeAmpl);
    type.Field("canvasGroup", &UIProposalScreen::canvasGroup).Required();
    type.Field("currencyNode", &UIProposalScreen::currencyNode).Required();
    type.Field("currencyAdder", &UIProposalScreen::currencyAdder).Required();
    type.Field("continueStartTimeFirst", &UIProposalScreen::continueStartTimeFirst);
    type.Field("continueStartTimeShop", &UIProposalScreen::continueStartTimeShop);
    type.Method("OnCloseButton", &UIProposalScreen::OnCloseButton);
    type.Method("MoreMoneyRewardWatched", &UIProposalScreen::MoreMoneyRewardWatched);
    type.Rule(&UIProposalScreen::Check);
}

void UIProposalScreen::Check(Complaints& complaints) const
{
    // It wakes only when the first proposal opens it.
    if (GetObject().IsActiveSelf()) {
        complaints.emplace_back("the proposal screen must be authored inactive");
    }
    if (continueButton && !continueButton->EventClick.Calls(*this, "OnCloseButton")) {
        complaints.emplace_back("the continue button must call OnCloseButton");
    }
    // The field holds a plain UIButton, and only UIAdButton has `rewardedClick`, hence the cast. A
    // button of another type fails the check; an unset one is passed over here, as its field is
    // marked Required.
    const auto* advert = dynamic_cast<const UIAdButton*>(adMoneyButton.Get());
    if (adMoneyButton && (!advert || !advert->rewardedClick.Calls(*this, "MoreMoneyRewardWatched"))) {
        complaints.emplace_back("the coins button must be an advert button whose reward calls MoreMoneyRewardWatched");
    }
}

void UIProposalScreen::Appear(const ShopItems& offer, const List<PurchaseModel>& purchaseModels, bool onlyOne,
                              const std::string& showingPlace, const PossibleItemsForSlot& possibleItemsFunc)
{
    place = showingPlace;
    // A copy of its own, because SendReport reads the offer at closing, long after the caller's
    // reference may have gone.
    shopItems = std::make_shared<ShopItems>(offer);
    onlyOneItem = onlyOne;
    itemsAquired.clear();
    closing = false;
    // It comes up with its roulette, over whatever the level's menu leaves as it goes.
    canvasGroup->SetAlpha(0);
    canvasGroup->TweenAlpha(1, kFadeInTime);
    GetObject().SetActive(true);
    continueStartTime = onlyOneItem ? continueStartTimeFirst : continueStartTimeShop;
    BuildRoulette(possibleItemsFunc, purchaseModels);
    continueButton->GetObject().SetActive(false);
}

void UIProposalScreen::BuildRoulette(const PossibleItemsForSlot& possibleItemsFunc,
                                     const List<PurchaseModel>& purchaseModels)
{
    // A roulette still held from before is destroyed first. Overwriting the field alone would
    // leave it in the scene with nothing here to remove it.
    if (roulette) {
        DLog::Error("Попытка повторной инициализации рулетки");
        Destroy(Ref<Object>(&roulette->GetObject()));
    }
    SetActive(adMoneyRT, false);
    adMoneyText->SetText("+" + std::to_string(RemoteConfigInitter::moneyInShop));

    roulette = Instantiate(shopRouletteTemplate, {.parent = &GetTransform()});
    roulette->GetTransform().SetSiblingIndex(0);
    // Bound before Setup and Appear, so nothing the roulette raises during either goes unheard.
    roulette->EventRollEnd.Add(this, &UIProposalScreen::OnRollEnd);
    roulette->EventItemBought.Add(this, &UIProposalScreen::OnCardBought);
    roulette->EventFlewIn.Add(this, &UIProposalScreen::OnFlyIn);

    List<RouletteSlotData> records;
    for (int i = 0; i < shopItems->ItemsSize(); ++i) {
        List<std::string> ids;
        for (const Ref<PlayerItem>& decoy : possibleItemsFunc(i)) {
            ids.push_back(decoy->ID());
        }
        const std::string offered = shopItems->GetItem(i)->ID();
        // The offer goes in after its decoys: with decoys a and b and offer c, the index is 2. If
        // a decoy has the same id as the offer, the index may point to the decoy, which names the
        // same item.
        ids.push_back(offered);
        // `purchaseModels` needs an entry for each offered item, in the same order, because both
        // are read with the same index.
        records.emplace_back(ids, ids.IndexOf(offered), purchaseModels[i]);
    }
    roulette->Setup(records, playerRectangle, currencyNode);
    roulette->Appear();
}

void UIProposalScreen::OnFrame()
{
    const float delta = Time::Delta();
    lifeTimer += delta;
    if (lifeTimer > continueStartTime) {
        // Called on every frame past the start time; ShowContinueButton lets just the first call
        // through.
        ShowContinueButton();
    }
    if (fade) {
        fadeTimer += delta;
        // With the default amplitude of 0.3 the alpha swings between 0.4 and 1. It starts near 1,
        // as the cosine of 0 is 1, so the label does not jump when the pulse begins. At the
        // default 4 radians a second one swing takes about 1.6 seconds.
        continueButtonText->SetAlpha(std::cos(fadeTimer * fadeFreq) * fadeAmpl + kPulseMiddle);
    }
}

// Both timers start from the first call. With a start time of 2 seconds and no purchase, the
// button comes up at 3.5, is full size at 3.8, and its label starts to pulse at 4. Keep the pulse
// delay longer than the button's delay and growth together if the two are not to overlap.
void UIProposalScreen::ShowContinueButton()
{
    if (std::exchange(continueShowed, true)) {
        return;
    }
    SingletonTimer::AddTimer(kContinueDelay, [this] {
        Transform& button = continueButton->GetTransform();
        button.SetLocalScale(kContinueGrowFrom);
        continueButton->GetObject().SetActive(true);
        button.TweenScale(1, kContinueGrowTime).SetEase(Ease::OutQuad);
    });
    SingletonTimer::AddTimer(kPulseDelay, [this] { fade = true; });
}

void UIProposalScreen::OnRollEnd()
{
    SingletonTimer::AddTimer(kCoinsButtonDelay, [this] {
        // Scaled down before it is switched on, so it is never drawn at full size ahead of its
        // growth.
        adMoneyRT->SetLocalScale(kCoinsButtonGrowFrom);
        SetActive(adMoneyRT, true);
        adMoneyRT->TweenScale(1, kCoinsButtonGrowTime).SetEase(Ease::OutCirc);
    });
}

void UIProposalScreen::OnCardBought(Ref<PlayerItem> item, bool ad)
{
    // A purchase brings the continue button without waiting for the start time. If the button is
    // already on its way, this does nothing.
    ShowContinueButton();
    EventItemAcquire.Raise(item, ad);
    // SendReport builds its list of taken items from these records.
    itemsAquired.push_back({.item = item, .isRewarded = ad});
}

void UIProposalScreen::OnFlyIn()
{
    if (onlyOneItem) {
        // Takes the same path as the button, so the `closing` flag guards both.
        SingletonTimer::AddTimer(kAutoCloseDelay, [this] { OnCloseButton(); });
    }
}

void UIProposalScreen::OnCloseButton()
{
    // Continue, the automatic close and a second fly-in may all come; the showing ends once.
    if (std::exchange(closing, true)) {
        return;
    }
    continueButton->SetInteractable(false);
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    adMoneyRT->TweenScale(kShrinkTo, kShrinkTime).SetEase(Ease::InCirc).OnComplete([this] {
        SetActive(adMoneyRT, false);
    });
    if (roulette) {
        roulette->Disappear();
    }
    // Every frame's changes reach the disk as it ends, so the purchases are safe already.
    SingletonTimer::AddTimer(kCloseDelay, [this] {
        EventClose.Raise();
        if (roulette) {
            Destroy(Ref<Object>(&roulette->GetObject()));
        }
        roulette = nullptr;
    });
}

// Needs an earlier Appear, since the report reads `shopItems`. The object is switched off only
// when the fade has ended, or the fade would not be seen.
void UIProposalScreen::Close()
{
    SendReport();
    canvasGroup->TweenAlpha(0, kFadeOutTime).OnComplete([this] { GetObject().SetActive(false); });
}

void UIProposalScreen::SendReport() const
{
    List<std::string> offered;
    for (const Ref<PlayerItem>& item : shopItems->GetItems()) {
        // An empty slot keeps its place in the joined string as "None".
        offered.push_back(item ? item->ID() : "None");
    }
    List<std::string> taken;
    for (const ItemAqusitionInfo& info : itemsAquired) {
        taken.push_back(info.item->ID());
    }
    // Sorted by id, so the same purchases give the same report in whatever order they were made.
    std::ranges::sort(taken);

    // The ordered variant writes the keys in the order they are set here; the plain json type
    // would sort them.
    nlohmann::ordered_json report;
    report["offered"] = fmt::format("{}", fmt::join(offered, "+"));
    for (int k = 1; k <= kReportedPurchases; ++k) {
        // If b and then a were bought, the keys hold "a", "b" and "None". Purchases past the third
        // in sorted order are not reported.
        report["choosen_" + std::to_string(k)] = taken.HasIndex(k - 1) ? taken[k - 1] : "None";
    }
    report["get_type"] = "free_ads_ads";
    const std::string json = report.dump();
    OstrelWrapper::TrackEvent("shop_closed", json, place);
    DLog::Log("{} | {}", json, place);
}

// Pays the coins, then hides the button. The first payout brings it back for one more; the second,
// with `moneyClicked` at 1, leaves it hidden.
void UIProposalScreen::MoreMoneyRewardWatched()
{
    currencyAdder->AddCurrency(adMoneyRT->Position(), RemoteConfigInitter::moneyInShop, "ad_shop_money");
    // Stays off until the button has fully returned: 0.5 seconds to shrink, 1 to wait and 0.6 to
    // grow, 2.1 in all.
    adMoneyButton->SetInteractable(false);
    // A growth still running would pull the scale against the shrinking started below.
    Tweens::Kill(adMoneyRT.Get());
    if (moneyClicked > 0) {
        adMoneyRT->TweenScale(kLastPayoutShrinkTo, kPayoutShrinkTime).OnComplete([this] {
            SetActive(adMoneyRT, false);
        });
    } else {
        adMoneyRT->TweenScale(kPayoutShrinkTo, kPayoutShrinkTime).SetEase(Ease::InCirc).OnComplete([this] {
            SetActive(adMoneyRT, false);
        });
        // The shrink time is part of the delay, so the button is switched off at 0.5 seconds and
        // on again at 1.5, in that order.
        SingletonTimer::AddTimer(kPayoutShrinkTime + kPayoutReturnDelay, [this] {
            adMoneyRT->SetLocalScale(kPayoutReturnFrom);
            SetActive(adMoneyRT, true);
            adMoneyRT->TweenScale(1, kPayoutReturnTime).SetEase(Ease::InOutSine).OnComplete([this] {
                adMoneyButton->SetInteractable(true);
            });
        });
    }
    ++moneyClicked;
    // The close timer clears the roulette, and the reward may come after that.
    if (roulette) {
        roulette->UpdateCostButtons();
    }
}

}  // namespace nightjar
