/*
 * Asks the player to revive or to give up, and turns each button press into an event for listeners
 * to act on. Init draws the progress bar and leaves the popup transparent, then Appear activates
 * it, picks which revive buttons to offer and starts the routine that pops it in and points an
 * arrow at the first level. Giving up flashes the bar before its event goes out. Disappear shrinks
 * the popup and deactivates its object.
 */
#include "ui/screens/fail/ui_last_chance_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/timers/wait_routines.h"
#include "levels/progression/level_manager.h"
#include "publisher/publishers.h"
#include "services/edition/exchange_manager.h"
#include "services/publishing/ads_name.h"
#include "ui/hud/ui_level_progess_node.h"
#include "ui/screens/screen_effects.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

constexpr float kPulsePeriod = 1;
constexpr float kSmallScale = 0.3f;
constexpr float kAppearTime = 0.2f;
constexpr float kDisappearTime = 0.1f;
constexpr float kArrowDrop = 60;  // canvas units under the first level's icon
constexpr float kLoseFlashTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UILastChancePopup);

void UILastChancePopup::Describe(Type<UILastChancePopup>& type)
{
    // The code below uses these references without null checks, so they are marked Required, while
    // the colours are plain values.
    type.Field("levelProgessNode", &UILastChancePopup::levelProgessNode).Required();
    type.Field("reviveButton", &UILastChancePopup::reviveButton).Required();
    type.Field("reviveButtonByJifen", &UILastChancePopup::reviveButtonByJifen).Required();
    type.Field("loseProgressButton", &UILastChancePopup::loseProgressButton).Required();
    type.Field("canvasGroup", &UILastChancePopup::canvasGroup).Required();
    type.Field("animationDummy", &UILastChancePopup::animationDummy).Required();
    type.Field("arrow", &UILastChancePopup::arrow).Required();
    type.Field("lineStartRT", &UILastChancePopup::lineStartRT).Required();
    type.Field("lineRT", &UILastChancePopup::lineRT).Required();
    type.Field("blinkingColor", &UILastChancePopup::blinkingColor);
    type.Field("passedColor", &UILastChancePopup::passedColor);
    type.Field("loseProgressColor", &UILastChancePopup::loseProgressColor);
    type.Method("OnReviveButton", &UILastChancePopup::OnReviveButton);
    type.Method("OnReviveButtonJifen", &UILastChancePopup::OnReviveButtonJifen);
    type.Method("OnLoseProgressButton", &UILastChancePopup::OnLoseProgressButton);
}

void UILastChancePopup::Init()
{
    reviveButton->autoScaleTime = kPulsePeriod;
    reviveButtonByJifen->autoScaleTime = kPulsePeriod;

    const Ref<LevelManager> levels = LevelManager::Instance();
    levelProgessNode->Build(levels->GetPack(), levels->CurrentPackNumber(), levels->CurrentLevelNumber(),
                            /*blinkingLast=*/false, /*blinkingPrev=*/true, /*transitionToRed=*/false);
    levelProgessNode->ChangeColors(blinkingColor, passedColor);

    // The arrow and line stay hidden until AppearRoutine can measure the bar at full size. Alpha 0
    // lets the fade start from nothing.
    arrow->GetObject().SetActive(false);
    lineRT->GetObject().SetActive(false);
    canvasGroup->SetAlpha(0);
}

void UILastChancePopup::Appear()
{
    GetObject().SetActive(true);
    ExchangeManager::OnEnergyChanged.Add(this, &UILastChancePopup::OnEnergyChanged);
    RefreshAdvertButton();
    reviveButtonByJifen->GetObject().SetActive(AdsName::PointsAreOn());
    StartRoutine(AppearRoutine());
}

Routine UILastChancePopup::AppearRoutine()
{
    PopIn(*animationDummy, kSmallScale, kAppearTime);
    canvasGroup->TweenAlpha(1, kAppearTime);
    co_await Seconds(kAppearTime);

    // The pop ends later in this frame, and the arrow is placed by the bar's final size.
    Tweens::Complete(animationDummy.Get());
    arrow->GetObject().SetActive(true);
    // The drop is in canvas units and the position is not, hence the factor: at 2 pixels per unit
    // the arrow sits 120 below the icon.
    const Vec3 drop = kUp * kArrowDrop * Canvas::PixelsPerUnit();
    arrow->GetTransform().SetPosition(levelProgessNode->GetElementPosition(0) - drop);
    co_await NextFrame();

    lineRT->GetObject().SetActive(true);
    // The line's length comes from where the arrow was just placed, so this must follow the
    // placement. With the arrow at x = -200 and the line's start at 150, the span is 350 and the
    // width 350 + 28 = 378; the height is kept.
    const float span = std::abs(arrow->GetRectangle().AnchoredPosition().x - lineStartRT->AnchoredPosition().x);
    lineRT->SetOwnSize({span + additionalLineWidth, lineRT->OwnSize().y});
}

void UILastChancePopup::Disappear(std::function<void()> onComplete)
{
    animationDummy->TweenScale(kSmallScale, kDisappearTime)
        .SetEase(Ease::InCirc)
        .OnComplete(std::move(onComplete))
        .OnComplete([this] { GetObject().SetActive(false); });
}

void UILastChancePopup::OnEnergyChanged(int /*value*/)
{
    // The value passed in is not needed, as the refresh asks for the revive count itself.
    RefreshAdvertButton();
}

void UILastChancePopup::RefreshAdvertButton()
{
    // The advert is offered only when one is ready and no revive is held: a count of 1 hides the
    // button even with an advert loaded. Readiness is read at the moment of the call, on Appear
    // and on each energy change.
    const bool advertIsReady = Publishers::B().IsAdReady(AdsName::level_fail_mfzs);
    reviveButton->GetObject().SetActive(advertIsReady && ExchangeManager::ReviveCount() <= 0);
}

void UILastChancePopup::OnReviveButton()
{
    // Locked before the event is raised, so that a second press cannot raise it again while
    // listeners are at work.
    MakeAllTheButtonsNonInteractable();
    EventReviveButton.Raise();
}

void UILastChancePopup::OnReviveButtonJifen()
{
    EventReviveButtonJifen.Raise();
}

void UILastChancePopup::OnLoseProgressButton()
{
    MakeAllTheButtonsNonInteractable();
    // The first colour slot, blinkingColor in Init, now takes passedColor, and the second takes
    // loseProgressColor.
    levelProgessNode->ChangeColors(passedColor, loseProgressColor);
    levelProgessNode->ChangeState(UILevelProgessLevelIcon::State::KOSTYL_STATE, kLoseFlashTime);
    // The event waits for the same half second that the flash is given, so listeners that close
    // the popup do not cut it short.
    StartRoutine(WaitSecs(kLoseFlashTime, [this] { EventLoseProgressButton.Raise(); }));
}

Routine UILastChancePopup::WaitSecs(float duration, std::function<void()> onFinished)
{
    return WaitRoutines::WaitSecs(duration, std::move(onFinished));
}

void UILastChancePopup::MakeAllTheButtonsNonInteractable()
{
    for (const Ref<UIButton>& button : {reviveButton, reviveButtonByJifen, loseProgressButton}) {
        button->SetInteractable(false);
    }
}

}  // namespace nightjar
