/*
 * Pays out a collected amount once, plain or multiplied, and then closes itself. Appear resets the
 * screen and starts a timed reveal. Whichever claim comes first sets a shared flag that shuts out
 * the other, stops the reveal and hides the buttons. Pay hands over the money, while GiveMeMoney
 * only animates the figure, raises the closing event and fades the canvas.
 */
#include "ui/screens/gem_rush/ui_gem_rush_screen.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/text/number_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/publishing/ads_name.h"
#include "ui/adverts/origin_ads_rect.h"
#include "ui/screens/screen_effects.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

constexpr float kPopScale = 0.6f;
constexpr std::string_view kPlace = "unknown";

// The count-down: five steps, and the rest of its time for the fade.
constexpr int kCountDownSteps = 5;
// The time given to GiveMeMoney must be longer than this, or its steps get no time at all. With
// 0.4 s, (0.4 - 0.25) / 5 leaves 0.03 s a step.
constexpr float kCountDownFade = 0.25f;

}  // namespace

NIGHTJAR_CLASS(UIGemRushScreen);

void UIGemRushScreen::Describe(Type<UIGemRushScreen>& type)
{
    type.Field("collectedRT", &UIGemRushScreen::collectedRT).Required();
    type.Field("shade", &UIGemRushScreen::shade).Required();
    type.Field("moneyImage", &UIGemRushScreen::moneyImage).Required();
    type.Field("moneyCollectedText", &UIGemRushScreen::moneyCollectedText).Required();
    type.Field("moneyButtonText", &UIGemRushScreen::moneyButtonText).Required();
    type.Field("nothanksText", &UIGemRushScreen::nothanksText).Required();
    type.Field("currencyAdder", &UIGemRushScreen::currencyAdder).Required();
    type.Field("claimBtn", &UIGemRushScreen::claimBtn).Required();
    type.Field("claimMultiplyBtn", &UIGemRushScreen::claimMultiplyBtn).Required();
    type.Field("myCanvas", &UIGemRushScreen::myCanvas).Required();
    type.Method("OnClaim", &UIGemRushScreen::OnClaim);
    type.Method("OnClaimx3", &UIGemRushScreen::OnClaimx3);
}

void UIGemRushScreen::Appear(int amount)
{
    GetObject().SetActive(true);
    // Init hides what the routine then reveals step by step, so it has to run first.
    Init(amount);
    // The handle is kept so that a claim made in mid-reveal can stop the rest of it.
    appearing = StartRoutine(AppearRoutine());
    OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);
}

void UIGemRushScreen::Init(int amount)
{
    shade->GetObject().SetActive(false);
    collectedRT->GetObject().SetActive(false);
    // An earlier claim has left both buttons non-interactable, so they are turned on again here
    // while still hidden.
    for (const Ref<UIButton>& button : {claimBtn, claimMultiplyBtn}) {
        button->GetObject().SetActive(false);
        button->SetInteractable(true);
    }
    // As it was authored, should it open again after fading.
    myCanvas->SetAlpha(1);
    moneyCollectedText->SetAlpha(1);
    moneyImage->SetAlpha(1);
    collectedAmount = amount;
    claimed = false;
    moneyCollectedText->SetText(ToText(amount));
    moneyButtonText->SetText(ToText(amount * claimMultiplier));
}

Routine UIGemRushScreen::AppearRoutine()
{
    shade->GetObject().SetActive(true);
    FadeIn(*shade, 0.45f);
    co_await Seconds(0.15f);

    ScaleIn(*collectedRT, kPopScale, 0.4f, Ease::OutQuad);
    co_await Seconds(0.25f);

    PopIn(*claimMultiplyBtn, kPopScale, 0.5f);
    co_await Seconds(2.25f);

    // The plain claim comes late, and quietly.
    claimBtn->GetObject().SetActive(true);
    FadeIn(*nothanksText, 0.6f).SetEase(Ease::OutCirc);
}

void UIGemRushScreen::HideButtons()
{
    // Stopped before the buttons are hidden. Otherwise a triple claim made after 1 s would see the
    // routine wake at 2.65 s and bring the plain button back.
    appearing.Stop();
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
    for (const Ref<UIButton>& button : {claimBtn, claimMultiplyBtn}) {
        button->SetInteractable(false);
        button->GetTransform().TweenScale(kPopScale, 0.33f).SetEase(Ease::InCirc).OnComplete([button] {
            // The screen may be destroyed during the 0.33 s shrink, so the captured reference is
            // checked before use.
            if (button) {
                button->GetObject().SetActive(false);
            }
        });
    }
}

void UIGemRushScreen::OnClaim()
{
    // Sets the flag and tests its old value in one step. Disabling the buttons is not enough, as
    // the triple claim arrives when an advert ends and could follow a plain one.
    if (std::exchange(claimed, true)) {
        return;
    }
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    HideButtons();
    StartRoutine(GiveMeMoney(collectedAmount, 0.4f));
    Pay(collectedAmount);
}

void UIGemRushScreen::OnClaimx3()
{
    if (std::exchange(claimed, true)) {
        return;
    }
    HideButtons();
    StartRoutine(ClaimMultiplyRoutine());
}

Routine UIGemRushScreen::ClaimMultiplyRoutine()
{
    // The total includes the plain amount: 50 collected gives 150, paid in one sum.
    const int amount = collectedAmount * claimMultiplier;
    moneyCollectedText->SetText(ToText(amount));
    moneyCollectedText->GetTransform().SetLocalScale(1.3f);
    // The delay and the shrink add up to 0.3 + 0.6 = 0.9 s, which is the wait below, so the new
    // figure has settled before it starts to count down.
    moneyCollectedText->GetTransform().TweenScale(1, 0.6f).SetDelay(0.3f).SetEase(Ease::OutCirc);
    co_await Seconds(0.9f);

    Pay(amount);
    co_await GiveMeMoney(amount, 0.4f);
}

void UIGemRushScreen::Pay(int amount)
{
    currencyAdder->AddCurrency(moneyImage->GetTransform().Position(), amount, std::string(kPlace));
}

Routine UIGemRushScreen::GiveMeMoney(int amount, float timeToReduce)
{
    int value = amount;
    const int step = amount / kCountDownSteps;
    const float cycle = (timeToReduce - kCountDownFade) / kCountDownSteps;
    for (int i = 0; i < kCountDownSteps; ++i) {
        value -= step;
        moneyCollectedText->SetText(ToText(value));
        moneyImage->GetTransform().SetLocalScale(1.25f);
        // The pulse takes 70 per cent of a step, 0.021 s of 0.03 s, and so is over before the next
        // step sets the scale to 1.25 again.
        moneyImage->GetTransform().TweenScale(1, cycle * 0.7f);
        co_await Seconds(cycle);
    }

    moneyCollectedText->TweenAlpha(0, kCountDownFade);
    moneyImage->TweenAlpha(0, kCountDownFade);
    // Outlasts the 0.25 s fade of the figure, so the canvas starts to fade only once the figure
    // has gone.
    co_await Seconds(0.5f);

    // The object stays active until the fade ends, half a second after listeners of EventClose
    // have been told.
    myCanvas->TweenAlpha(0, 0.5f).OnComplete([this] { GetObject().SetActive(false); });
    EventClose.Raise();
}

}  // namespace nightjar
