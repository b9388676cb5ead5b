/*
 * Runs the popup from its entrance to its closing as a chain of timed steps. `Build` hides the
 * parts, and `Appear` starts a routine that brings in the panel, the claim button and then the
 * close button. A claim cuts that routine off, hands the tokens to the adder and counts the label
 * down. `Disappear` shrinks the panel and raises `EventClosed` at the end. Each of these stages
 * starts by locking both buttons, so a second press cannot pay or close twice.
 */
#include "ui/screens/menu/ui_more_tokens_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/progression/level_manager.h"
#include "ui/screens/screen_effects.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

constexpr int kFirstPack = 3;
constexpr float kPulsePeriod = 2;
constexpr float kCloseButtonDelay = 2;
constexpr float kPayTime = 0.5f;
// This is taken out of `kPayTime` and must stay shorter: 0.5 - 0.25 leaves 0.25 seconds for the
// counting.
constexpr float kAmountFadeTime = 0.25f;
constexpr int kMostCountSteps = 5;

}  // namespace

NIGHTJAR_CLASS(UIMoreTokensPopup);

void UIMoreTokensPopup::Describe(Type<UIMoreTokensPopup>& type)
{
    type.Field("tokensAmount", &UIMoreTokensPopup::tokensAmount);
    type.Field("panelRT", &UIMoreTokensPopup::panelRT).Required();
    type.Field("tokensAmountText", &UIMoreTokensPopup::tokensAmountText).Required();
    type.Field("tokenIcon", &UIMoreTokensPopup::tokenIcon).Required();
    type.Field("claimButton", &UIMoreTokensPopup::claimButton).Required();
    type.Field("closeButton", &UIMoreTokensPopup::closeButton).Required();
    type.Field("tokensAdder", &UIMoreTokensPopup::tokensAdder).Required();
    type.Method("GiveTokens", &UIMoreTokensPopup::GiveTokens);
    type.Method("Disappear", &UIMoreTokensPopup::Disappear);
    type.Rule(&UIMoreTokensPopup::Check);
}

void UIMoreTokensPopup::Check(Complaints& complaints) const
{
    if (tokensAmount < 1) {
        complaints.emplace_back("tokensAmount must be at least 1");
    }
    // Nothing here writes the starting amount into the label, so the content has to hold it
    // already.
    if (tokensAmountText && tokensAmountText->GetText() != std::to_string(tokensAmount)) {
        complaints.emplace_back("tokensAmountText must read the same as tokensAmount");
    }
}

bool UIMoreTokensPopup::ShouldAppear() const
{
    return LevelManager::Instance()->CurrentPackNumber() >= kFirstPack && !appeared;
}

void UIMoreTokensPopup::Build()
{
    claimButton->GetObject().SetActive(false);
    closeButton->GetObject().SetActive(false);
    panelRT->GetObject().SetActive(false);
}

void UIMoreTokensPopup::Appear()
{
    GetObject().SetActive(true);
    SetEnabled(true);
    appeared = true;
    LockButtons();
    StartRoutine(AppearRoutine());
}

Routine UIMoreTokensPopup::AppearRoutine()
{
    // Counted from here, the claim button starts to grow at 0.5 seconds and can be pressed at 1,
    // and the close button follows at 3.
    ScaleIn(*panelRT, 0.4f, 0.6f, Ease::OutCirc);
    co_await Seconds(0.5f);

    ScaleIn(*claimButton, 0.6f, 0.5f, Ease::OutBounce);
    co_await Seconds(0.5f);

    claimButton->SetInteractable(true);
    claimButton->autoScale = true;
    claimButton->autoScaleTime = kPulsePeriod;
    claimButton->autoScaleOffset = 0;
    co_await Seconds(kCloseButtonDelay);

    ScaleIn(*closeButton, 0.4f, 0.5f, Ease::OutCirc);
    closeButton->SetInteractable(true);
}

void UIMoreTokensPopup::GiveTokens()
{
    // A quick claim comes before the close button does, which must then stay away.
    StopRoutines();
    LockButtons();
    closeButton->GetObject().SetActive(false);
    PlayInterfaceSound(AudioPlace::UI_Result_MoneyFall);
    tokensAdder->AddCurrency(tokenIcon->GetTransform().Position(), tokensAmount, "more_tokens");
    // This has to come after `StopRoutines`, which would otherwise end the countdown too.
    StartRoutine(CountDown(kPayTime));
    // The delay covers the counting and the fade, so the panel starts to shrink as the amount
    // vanishes.
    SingletonTimer::AddTimer(kPayTime, [this] { Disappear(); });
}

Routine UIMoreTokensPopup::CountDown(float seconds)
{
    // With 20 tokens there are 5 steps of 4, and the label reads 16, 12, 8, 4, 0 at intervals of
    // 0.05 seconds. Fewer than 5 tokens get one step each, which keeps the whole-number quotient
    // from becoming 0.
    const int steps = std::min(tokensAmount, kMostCountSteps);
    const float countTime = seconds - kAmountFadeTime;
    ScaleIn(*tokenIcon, 1.25f, countTime, Ease::OutBounce);
    for (int step = 1; step <= steps; ++step) {
        tokensAmountText->SetText(std::to_string(tokensAmount - step * (tokensAmount / steps)));
        co_await Seconds(countTime / static_cast<float>(steps));
    }
    tokensAmountText->TweenAlpha(0, kAmountFadeTime);
    tokenIcon->TweenAlpha(0, kAmountFadeTime);
}

void UIMoreTokensPopup::Disappear()
{
    LockButtons();
    panelRT->TweenScale(0.5f, 0.5f).SetEase(Ease::OutCirc).OnComplete([this] {
        // The object is off before listeners hear of the closing, half a second after the call.
        GetObject().SetActive(false);
        EventClosed.Raise();
    });
}

void UIMoreTokensPopup::LockButtons()
{
    claimButton->SetInteractable(false);
    closeButton->SetInteractable(false);
}

}  // namespace nightjar
