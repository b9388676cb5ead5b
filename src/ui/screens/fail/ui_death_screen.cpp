/*
 * Plays the failure sequence and turns the player's choice into one of three events, leaving the
 * actual restart or revive to whoever subscribes. AppearRoutine brings in the texts and the
 * picture, then offers either the restart button or the last chance popup. The popup's two revive
 * buttons lead straight to an event. Giving up the progress may first pay a compensation through
 * deathScreenReward, and only then raises the restart event.
 */
#include "ui/screens/fail/ui_death_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/progression/level_manager.h"
#include "publisher/publishers.h"
#include "services/publishing/ads_name.h"
#include "ui/adverts/origin_ads_rect.h"
#include "ui/screens/fail/ui_death_screen_reward.h"
#include "ui/screens/fail/ui_last_chance_popup.h"
#include "ui/screens/screen_effects.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {

namespace {

constexpr float kPopScale = 0.6f;
constexpr float kPopTime = 0.3f;
constexpr float kShadeFadeTime = 0.3f;

}  // namespace

NIGHTJAR_CLASS(UIDeathScreen);

void UIDeathScreen::Describe(Type<UIDeathScreen>& type)
{
    type.Field("failedImage", &UIDeathScreen::failedImage).Required();
    type.Field("shade", &UIDeathScreen::shade).Required();
    type.Field("contractText", &UIDeathScreen::contractText).Required();
    type.Field("failedText", &UIDeathScreen::failedText).Required();
    type.Field("lastChanceObject", &UIDeathScreen::lastChanceObject).Required();
    type.Field("deathScreenReward", &UIDeathScreen::deathScreenReward).Required();
    type.Field("restartBtn", &UIDeathScreen::restartBtn).Required();
    type.Field("powersNode", &UIDeathScreen::powersNode).Required();
}

void UIDeathScreen::OnEnable()
{
    lastChanceObject->EventReviveButton.Add(this, &UIDeathScreen::OnRevive);
    lastChanceObject->EventReviveButtonJifen.Add(this, &UIDeathScreen::OnReviveJifen);
    lastChanceObject->EventLoseProgressButton.Add(this, &UIDeathScreen::OnLoseProgressPopup);
    restartBtn->EventClick.Add(this, &UIDeathScreen::RestartPressed);
    // The points display stays up for as long as the screen is enabled. OnDisable sets it back to
    // hiding by itself, under the same condition.
    if (AdsName::PointsAreOn()) {
        powersNode->SetAppearTiming(UICurrencyNode2::AppearTimingType::Always);
        powersNode->Appear();
    }
}

void UIDeathScreen::OnDisable()
{
    lastChanceObject->EventReviveButton.RemoveAll(this);
    lastChanceObject->EventReviveButtonJifen.RemoveAll(this);
    lastChanceObject->EventLoseProgressButton.RemoveAll(this);
    restartBtn->EventClick.RemoveAll(this);
    if (AdsName::PointsAreOn()) {
        powersNode->SetAppearTiming(UICurrencyNode2::AppearTimingType::Autohide);
        powersNode->Fade();
    }
}

void UIDeathScreen::Appear()
{
    GetObject().SetActive(true);
    AlertEnabler::Instance()->DisableAlert();
    AlertEnabler::Instance()->SetHasAlert(false);
    StartRoutine(AppearRoutine());
    OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);

    const bool advertIsReady = Publishers::B().IsAdReady(AdsName::level_fail_mfzs);
    restartBtn->GetObject().SetActive(advertIsReady);
    if (advertIsReady) {
        Publishers::B().Event("ad_video_ready", {{"ad_pos", AdsName::level_fail_mfzs}});
    }
}

void UIDeathScreen::SetToDefault()
{
    contractText->GetObject().SetActive(false);
    failedText->GetObject().SetActive(false);
    failedImage->GetObject().SetActive(false);
    restartBtn->GetObject().SetActive(false);
}

Routine UIDeathScreen::AppearRoutine()
{
    // Hides what an earlier failure may have left showing, so that each piece can come in on its
    // turn.
    SetToDefault();
    FadeIn(*shade, kShadeFadeTime);
    PopIn(*contractText, kPopScale, kPopTime);
    // The waits are shorter than the 0.3 second pops, so these overlap: they start at 0, 0.1 and
    // 0.2 seconds, and the choice follows at 0.55, once the last has ended.
    co_await Seconds(0.1f);

    PopIn(*failedText, kPopScale, kPopTime);
    co_await Seconds(0.1f);

    PlayInterfaceSound(AudioPlace::UI_Target_Eliminated);
    PopIn(*failedImage, kPopScale, kPopTime);
    co_await Seconds(0.35f);

    // On the pack's first level there is no progress in the pack to lose, so the popup is passed
    // over and only a restart is offered.
    if (LevelManager::Instance()->CurrentLevelNumber() == 0) {
        PopIn(*restartBtn, kPopScale, kPopTime);
    } else {
        lastChanceObject->Appear();
    }
}

void UIDeathScreen::RestartPressed()
{
    // Switched off first, so that a second press cannot raise the restart event again.
    restartBtn->SetInteractable(false);
    ConfirmRestartContract();
}

// The common end of every way to restart: the button, giving up progress with no reward due, and
// the end of the compensation.
void UIDeathScreen::ConfirmRestartContract()
{
    EventContractRestarted.Raise();
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
}

void UIDeathScreen::OnRevive()
{
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
    EventContractContinued.Raise();
}

void UIDeathScreen::OnReviveJifen()
{
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
    EventContractContinuedJifen.Raise();
}

void UIDeathScreen::OnLoseProgressPopup()
{
    // Turns the index into a number that starts from 1: index 0 is asked about as level 1.
    const int levelNumber = LevelManager::Instance()->GetLevelLinearIndex() + 1;
    if (Publishers::B().IsAdOnForLevel(AdsName::level_fail, levelNumber)) {
        Publishers::B().OpenAd(AdsName::level_fail);
    }
    // With a reward due, the restart is put off: the popup leaves first, its callback pays, and
    // the end of the payment restarts. Otherwise the restart follows at once.
    if (deathScreenReward->HasReward()) {
        lastChanceObject->Disappear([this] { PayCompensation(); });
    } else {
        ConfirmRestartContract();
    }
}

void UIDeathScreen::PayCompensation()
{
    // Draws the amounts and builds the cards that the routine started by Appear walks through, so
    // it has to come first.
    deathScreenReward->Init();
    deathScreenReward->Appear();
    // Adding the handler after Appear is still in time, because the reward's routine waits for at
    // least one frame before it raises EventEnded.
    deathScreenReward->EventEnded.Add(this, &UIDeathScreen::ConfirmRestartContract);
}

}  // namespace nightjar
