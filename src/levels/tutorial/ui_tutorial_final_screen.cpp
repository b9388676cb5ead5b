/*
 * Runs the closing screen of the tutorial as two timed sequences. Appear fills in the amount and
 * starts a routine that brings the parts in one after another, the play button last. Continue pays
 * the gold, then counts the shown amount down while a timer waits to fade the canvas and raise
 * EventClose. AppearTutor differs in setting the flag that adds the shade's fade and a short
 * pause.
 */
#include "levels/tutorial/ui_tutorial_final_screen.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "ui/screens/screen_effects.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

// These two stretch the entrance's movements, and the pauses between them.
constexpr float kAnim = 1.3f;
constexpr float kPauses = 1.3f;

constexpr float kPopScale = 0.6f;
constexpr int kCountSteps = 5;
// Covers the steps and the fade after them: 0.4 - 0.25 leaves 0.15 s, or 0.03 s for each of the 5
// steps. It must stay above kAmountFadeTime, or the waits would not be positive.
constexpr float kCountTime = 0.4f;
constexpr float kAmountFadeTime = 0.25f;
// Longer than kCountTime, so the amount has faded out at 0.4 s, before the whole screen starts to
// fade at 0.5 s.
constexpr float kCloseDelay = 0.5f;
constexpr float kCloseTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UITutorialFinalScreen);

void UITutorialFinalScreen::Describe(Type<UITutorialFinalScreen>& type)
{
    type.Field("goldCount", &UITutorialFinalScreen::goldCount);
    type.Field("shade", &UITutorialFinalScreen::shade).Required();
    type.Field("ninjaImage", &UITutorialFinalScreen::ninjaImage).Required();
    type.Field("rewardTransform", &UITutorialFinalScreen::rewardTransform);
    type.Field("tutorText", &UITutorialFinalScreen::tutorText).Required();
    type.Field("tutorCompletedText", &UITutorialFinalScreen::tutorCompletedText).Required();
    type.Field("myCanvas", &UITutorialFinalScreen::myCanvas).Required();
    type.Field("playButton", &UITutorialFinalScreen::playButton).Required();
    type.Field("currencyAdder", &UITutorialFinalScreen::currencyAdder).Required();
    type.Field("moneyImage", &UITutorialFinalScreen::moneyImage).Required();
    type.Field("moneyCollectedText", &UITutorialFinalScreen::moneyCollectedText).Required();
    type.Field("rewardTitle", &UITutorialFinalScreen::rewardTitle).Required();
    type.Method("Continue", &UITutorialFinalScreen::Continue);
    type.Rule(&UITutorialFinalScreen::Check);
}

void UITutorialFinalScreen::Check(Complaints& complaints) const
{
    // CountDown takes away whole fifths: 103 / 5 is 20, and five steps of 20 would leave 3 on the
    // screen.
    if (goldCount % kCountSteps != 0) {
        complaints.emplace_back("goldCount must be a multiple of 5, or the count-down stops short of 0");
    }
}

void UITutorialFinalScreen::AppearTutor()
{
    tutorScreen = true;
    Appear();
}

void UITutorialFinalScreen::Appear()
{
    GetObject().SetActive(true);
    moneyCollectedText->SetText(std::to_string(goldCount));
    StartRoutine(AppearRoutine());
}

void UITutorialFinalScreen::HideParts()
{
    tutorText->GetObject().SetActive(false);
    tutorCompletedText->GetObject().SetActive(false);
    playButton->GetObject().SetActive(false);
    ninjaImage->GetObject().SetActive(false);
    // The reward block may be left unset, so it is tested here and again in AppearRoutine.
    if (rewardTransform) {
        rewardTransform->GetObject().SetActive(false);
    }
}

Routine UITutorialFinalScreen::AppearRoutine()
{
    // Everything that comes in later is put out of sight first, or it would stand there before its
    // turn.
    HideParts();
    PlayInterfaceSound(AudioPlace::UI_Popup_Apear);
    if (tutorScreen) {
        FadeIn(*shade, kAnim * 0.3f);
        co_await Seconds(kPauses * 0.1f);
    }

    PopIn(*ninjaImage, 1.1f, kAnim * 0.5f);
    ninjaImage->SetAlpha(0);
    ninjaImage->TweenAlpha(1, kAnim * 0.35f);
    co_await Seconds(kPauses * 0.05f);

    PopIn(*tutorText, kPopScale, kAnim * 0.3f);
    PopIn(*tutorCompletedText, kPopScale, kAnim * 0.3f);
    co_await Seconds(kPauses * 0.5f);

    if (rewardTransform) {
        PopIn(*rewardTransform, kPopScale, kAnim * 0.5f);
        co_await Seconds(kPauses * 0.5f);
    }
    // With the shade and the reward, the pauses add up to 1.3 * (0.1 + 0.05 + 0.5 + 0.5), so the
    // button comes in after about 1.5 s. With neither it takes about 0.7 s.
    PopIn(*playButton, kPopScale, kAnim * 0.3f);
}

void UITutorialFinalScreen::Continue()
{
    // Switched off before the payment, so that a second press cannot add the gold again.
    playButton->SetInteractable(false);
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    // The full sum is added here in one call. CountDown changes nothing but the text and pictures
    // on this screen.
    currencyAdder->AddCurrency(moneyImage->GetTransform().Position(), goldCount, "tutorial_money");
    StartRoutine(CountDown(goldCount, kCountTime));
    SingletonTimer::AddTimer(kCloseDelay, [this] {
        myCanvas->TweenAlpha(0, kCloseTime);
        // Raised as the fade begins, so listeners run while the screen is still visible for up to
        // kCloseTime.
        EventClose.Raise();
    });
}

Routine UITutorialFinalScreen::CountDown(int amount, float time)
{
    const float cycle = (time - kAmountFadeTime) / kCountSteps;
    for (int step = 1; step <= kCountSteps; ++step) {
        // For 100 the text runs 80, 60, 40, 20, 0. It is worked out from the full amount at each
        // step.
        moneyCollectedText->SetText(std::to_string(amount - step * (amount / kCountSteps)));
        // The picture's pulse takes 0.7 of a step, so it ends before the next one begins.
        ScaleIn(*moneyImage, 1.25f, 0.7f * cycle, Ease::OutQuad);
        co_await Seconds(cycle);
    }
    moneyCollectedText->TweenAlpha(0, kAmountFadeTime);
    moneyImage->TweenAlpha(0, kAmountFadeTime);
    rewardTitle->TweenAlpha(0, kAmountFadeTime);
}

}  // namespace nightjar
