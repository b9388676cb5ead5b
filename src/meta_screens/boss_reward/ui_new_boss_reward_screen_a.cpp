/*
 * Runs the chests as a chain of events, not as one long routine. Opening ends in AppearCase, which
 * loads the shared case panel with the current chest's data; the panel's EventCaseWait brings the
 * buttons, a tap opens the chest, and EventWaitModel starts the hero's showing. Collected or
 * refused, a chest leaves through HideCase, and OnCaseClosed then moves currentCase on and starts
 * AppearCase again or ends the run. currentCase indexes the chests, their data and the effects
 * alike, so it may change only between chests. Build must come first, as it sets the casePanel the
 * other steps use.
 */
#include "meta_screens/boss_reward/ui_new_boss_reward_screen_a.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/rewards/boss_reward_new_a.h"
#include "meta_screens/boss_reward/reward_sound.h"
#include "meta_screens/boss_reward/ui_reward_case.h"
#include "meta_screens/boss_reward/ui_reward_case_panel.h"
#include "meta_screens/boss_reward/ui_reward_fx_controller.h"
#include "meta_screens/boss_reward/ui_reward_hero_background.h"
#include "ui/widgets/ui_better_than_text.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

NIGHTJAR_CLASS(UINewBossRewardScreenA);

namespace {

// Waits and lengths are in seconds; kNoThanksFrom is the scale that button grows from.
constexpr float kBetterThanShown = 1;
constexpr float kBetweenCases = 0.5f;
constexpr float kButtonsAfterWait = 0.5f;
constexpr float kNoThanksDelay = 2.25f;
constexpr float kNoThanksFrom = 0.6f;
constexpr float kNoThanksSeconds = 0.35f;

constexpr float kButtonDrop = 1;  // world units below its place
// Open and claim grow from this scale, and a button hidden without force shrinks back to it.
constexpr float kButtonFrom = 0.3f;
constexpr float kButtonSeconds = 0.3f;

constexpr float kBeforeHero = 0.07f;
constexpr float kCaseHiddenAfter = 0.1f;
constexpr float kBeforeModel = 0.1f;

constexpr float kModelGone = 28;
constexpr float kHeroShown = 1.7f;
constexpr float kModelAway = 0.3f;
constexpr float kBeforeGiving = 1;

}  // namespace

void UINewBossRewardScreenA::Describe(Type<UINewBossRewardScreenA>& type)
{
    type.Extends<UINewBossRewardScreen>();
    type.Field("casesHolder", &UINewBossRewardScreenA::casesHolder).Required();
    type.Field("openButton", &UINewBossRewardScreenA::openButton).Required();
    type.Field("claimButton", &UINewBossRewardScreenA::claimButton).Required();
    type.Field("noThanksButton", &UINewBossRewardScreenA::noThanksButton).Required();
    type.Field("heroText", &UINewBossRewardScreenA::heroText);
    type.Method("OpenCasePressed", &UINewBossRewardScreenA::OpenCasePressed);
    type.Method("NoThanksButton", &UINewBossRewardScreenA::NoThanksButton);
    type.Rule(&UINewBossRewardScreenA::CheckCases);
}

// The cast in Build throws on any other kind of panel, and no button click is subscribed in code,
// so the setup is checked for both.
void UINewBossRewardScreenA::CheckCases(Complaints& complaints) const
{
    if (regularRewardPanel && !dynamic_cast<const UIRewardCasePanel*>(regularRewardPanel.Get())) {
        complaints.emplace_back("the three-case screen's regular panel must be a case panel");
    }
    if (openButton && !openButton->EventClick.Calls(*this, "OpenCasePressed")) {
        complaints.emplace_back("the open button must call OpenCasePressed");
    }
    if (noThanksButton && !noThanksButton->EventClick.Calls(*this, "NoThanksButton")) {
        complaints.emplace_back("the no-thanks button must call NoThanksButton");
    }
}

void UINewBossRewardScreenA::Build(const List<CaseData>& data)
{
    casePanel = &dynamic_cast<UIRewardCasePanel&>(*regularRewardPanel);
    caseData = data;
    // The holder's resting place, to which AppearCase returns it for each chest.
    startCasesPos = casesHolder->AnchoredPosition();
    for (const CaseData& chest : caseData) {
        if (chest.heroData.heroPresentationSO) {
            // The last chest with a hero decides whom the screen presents.
            heroPresentationSO = chest.heroData.heroPresentationSO;
        }
    }

    // Counts the chests that have both an object and data: three objects with two sets of data
    // give 2, and the third is neither subscribed nor shown.
    casesWithData = 0;
    for (int i = 0; i < caseObjects.Count() && i < caseData.Count(); ++i) {
        caseObjects[i]->EventCaseOpened.Add(this, &UINewBossRewardScreenA::OnCaseOpened);
        caseObjects[i]->EventCaseClosed.Add(this, &UINewBossRewardScreenA::OnCaseClosed);
        ++casesWithData;
    }
    casePanel->EventWaitModel.Add(this, &UINewBossRewardScreenA::OnWaitModel);
    casePanel->EventGiveReward.Add(this, &UINewBossRewardScreenA::OnGiveReward);
    casePanel->EventCaseWait.Add(this, &UINewBossRewardScreenA::OnCaseWait);
    casePanel->EventClosePanel.Add(this, &UINewBossRewardScreenA::OnCaseStartClose);
    betterThan->Init(betterThanMin, betterThanMax, Random::Value());

    // Set before ClearState, which hides the effect that currentCase selects.
    currentCase = 0;
    ClearState();
    ShowLevelOverlay(false);
    GetObject().SetActive(true);
    StartRoutine(Opening());
}

Routine UINewBossRewardScreenA::Opening()
{
    co_await AppearShadeAndLogo();
    co_await betterThan->AppearRoutine();
    co_await Seconds(kBetterThanShown);
    co_await betterThan->DisappearRoutine();
    HideLogo();
    co_await AppearCase(0);
}

Routine UINewBossRewardScreenA::AppearCase(float delay)
{
    // Clear must precede Build: it puts back the previous chest's cards and drops the big card's
    // subscription, and Build then replaces the very lists Clear works from.
    casePanel->Clear();
    casePanel->Build(caseData[currentCase]);
    casesHolder->SetAnchoredPosition(startCasesPos);
    co_await Seconds(delay);
    caseObjects[currentCase]->SetActive(true);
    casePanel->AppearChanceCard(currentCase > 0);
    // The exchange returns the old flag, so the counter rises with the first chest only.
    if (!std::exchange(isSkinShowed, true)) {
        BossRewardNewA::IncreaseShowedSkinCounter();
    }
}

void UINewBossRewardScreenA::SelectEffects()
{
    if (fxController->FXLenght() == 0) {
        return;
    }
    // With two effects the third chest reuses the second: min(2, 1) = 1. An empty set must have
    // returned before this, or the index would be -1.
    fxController->SetCurrentFX(std::min(currentCase, fxController->FXLenght() - 1));
}

void UINewBossRewardScreenA::ShowEffects()
{
    if (fxController->FXLenght() == 0) {
        return;
    }
    SelectEffects();
    fxController->AppearFX();
}

void UINewBossRewardScreenA::HideEffects()
{
    if (fxController->FXLenght() == 0) {
        return;
    }
    SelectEffects();
    fxController->HideFX();
}

void UINewBossRewardScreenA::OnCaseWait()
{
    ShowEffects();
    StartRoutine(AppearButtons(kButtonsAfterWait));
}

// The first chest gets the open button alone. A later one gets claim first, and the way to refuse
// 2.25 s after it, which is 2.75 s after the panel's signal.
Routine UINewBossRewardScreenA::AppearButtons(float delay)
{
    co_await Seconds(delay);
    if (currentCase == 0) {
        ShowButton(openButton);
        co_return;
    }
    ShowButton(claimButton);
    co_await Seconds(kNoThanksDelay);
    Transform& noThanks = noThanksButton->GetTransform();
    noThanks.SetLocalScale(kNoThanksFrom);
    noThanks.TweenScale(1, kNoThanksSeconds).SetEase(Ease::OutCirc);
    // Unlike the buttons of ShowButton, this one takes taps while it is still growing.
    noThanksButton->SetInteractable(true);
    noThanksButton->GetObject().SetActive(true);
}

void UINewBossRewardScreenA::ShowButton(const Ref<UIButton>& button)
{
    Transform& transform = button->GetTransform();
    Tweens::Complete(&transform);  // so that its place is where it rests
    const Vec3 place = transform.Position();
    // Taps count only once the button has arrived; OpenCasePressed tests this flag.
    button->SetInteractable(false);
    transform.SetPosition(place - Vec3(0, kButtonDrop, 0));
    transform.SetLocalScale(kButtonFrom);
    transform.TweenPosition(place, kButtonSeconds).SetEase(Ease::InSine).OnComplete([button] {
        button->SetInteractable(true);
    });
    transform.TweenScale(1, kButtonSeconds).SetEase(Ease::InElastic);
    button->GetObject().SetActive(true);
}

// Forced, it also stops the screen's routines and ends the buttons' tweens, so nothing pending can
// bring a button back. Otherwise the visible buttons stop taking taps at once and shrink away over
// 0.3 s.
void UINewBossRewardScreenA::HideAllButtons(bool force)
{
    HideEffects();
    const std::array<Ref<UIButton>, 3> buttons{openButton, claimButton, noThanksButton};
    if (force) {
        StopRoutines();
        for (const Ref<UIButton>& button : buttons) {
            Tweens::Complete(&button->GetTransform());
            button->GetObject().SetActive(false);
        }
        return;
    }
    for (const Ref<UIButton>& button : buttons) {
        if (!button->GetObject().IsActiveSelf()) {
            continue;
        }
        button->SetInteractable(false);
        button->GetTransform().TweenScale(kButtonFrom, kButtonSeconds).SetEase(Ease::InBack).OnComplete([button] {
            button->GetObject().SetActive(false);
        });
    }
}

void UINewBossRewardScreenA::OpenCasePressed()
{
    // Open and claim are gone after the first tap; a second tap, or the two at once, must not open it twice.
    const bool offered = (openButton->GetObject().IsActiveSelf() && openButton->IsInteractable()) ||
                         (claimButton->GetObject().IsActiveSelf() && claimButton->IsInteractable());
    if (!offered || isCanceled) {
        return;
    }
    // Forced, because no-thanks may still be waiting out its delay and would turn up beside an
    // opening chest.
    HideAllButtons(true);
    EventCaseOpened.Raise();
    PlayRewardSound(AudioPlace::UI_Boss_Chest_Open);
    casePanel->HideChanceCard();
    caseObjects[currentCase]->OpenCase();
}

Routine UINewBossRewardScreenA::AppearCards()
{
    co_await casePanel->JumpOutCards();
}

void UINewBossRewardScreenA::OnWaitModel()
{
    StartRoutine(AppearHeroA());
}

// Relies on heroPresentationSO being set: the panel raises EventWaitModel only for a chest with a
// hero, and Build has kept him.
Routine UINewBossRewardScreenA::AppearHeroA()
{
    co_await Seconds(kBeforeHero);
    const Ref<UIRewardCase> chest = caseObjects[currentCase];
    // The timer runs beside this routine, so the chest vanishes while the background comes in. It
    // is hidden by layer and stays active, as it must still zoom away later.
    SingletonTimer::AddTimer(kCaseHiddenAfter, [chest] { chest->SetVisibility(false); });
    heroBackground->InitAndAppear(*heroPresentationSO->GetHeroSO());
    screenGlowEffect->GetObject().SetActive(true);
    screenGlowEffect->Play();
    co_await Seconds(kBeforeModel);
    co_await AppearHeroModel();
}

// Once the hero has settled, collecting starts 1.7 + 0.3 + 1 = 3 s later. The chest is made
// visible again just as he begins to scale away, so it is there when the row is collected.
Routine UINewBossRewardScreenA::AppearHeroModel()
{
    co_await PresentHeroModel();
    co_await Seconds(kHeroShown);
    heroBackground->StartRoutine(heroBackground->HideHeroBG());

    co_await Seconds(kModelAway);
    caseObjects[currentCase]->SetVisibility(true);
    characterModel->TweenScale(kModelGone, kModelAway).SetEase(Ease::OutCirc).OnComplete([this] {
        characterModel->GetObject().SetActive(false);
    });

    co_await Seconds(kBeforeGiving);
    // Started on the panel, whose Clear stops its own routines and with them a collection under
    // way.
    casePanel->StartRoutine(casePanel->GiveReward());
}

// From here the path is the same as after a refusal: HideCase ends in EventCaseClosed, which calls
// OnCaseClosed.
void UINewBossRewardScreenA::OnCaseStartClose()
{
    const Ref<UIRewardCase> chest = caseObjects[currentCase];
    chest->StartRoutine(chest->HideCase());
}

void UINewBossRewardScreenA::NoThanksButton()
{
    if (isCanceled || !noThanksButton->IsInteractable()) {
        return;
    }
    HideAllButtons(false);
    // Must be set before the chest has gone, because OnCaseClosed reads it to end the run even
    // when chests remain.
    isCanceled = true;
    const Ref<UIRewardCase> chest = caseObjects[currentCase];
    chest->StartRoutine(chest->HideCase());
}

void UINewBossRewardScreenA::OnCaseClosed()
{
    ++currentCase;
    // Tested after the step on: with two filled chests, closing the first gives 1 < 2 and another
    // follows, closing the second gives 2 < 2 and the run ends.
    const bool more = currentCase < caseObjects.Count() && currentCase < casesWithData && !isCanceled;
    if (more) {
        StartRoutine(AppearCase(kBetweenCases));
    }
    EventCaseClosed.Raise(more);
}

// Needs casePanel, so it can run only once Build has set it. The buttons go first, since hiding
// them by force stops the routines that could show something again.
void UINewBossRewardScreenA::ClearState()
{
    HideAllButtons(true);
    fxController->StopAll();
    for (const Ref<UIRewardCase>& chest : caseObjects) {
        chest->SetActive(false);
    }
    casePanel->Clear();
    UINewBossRewardScreen::ClearState();
}

void UINewBossRewardScreenA::Close()
{
    HideEffects();
    UINewBossRewardScreen::Close();
}

}  // namespace nightjar
