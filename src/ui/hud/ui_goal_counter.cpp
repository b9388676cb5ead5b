/*
 * Slides the goal counter between its home and a point off to the side, and animates its number,
 * which can pop, blink or give way to a mark. Init records the home that both slides are measured
 * from, so it has to run before them, with the counter standing in its place. OnWake records the
 * text colour that blinking returns to. Hide switches the object off, and Appear works again only
 * after that.
 */
#include "ui/hud/ui_goal_counter.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kPopScale = 1.3f;
constexpr float kPopTime = 0.6f;  // seconds
constexpr float kSwapTime = 0.3f;
constexpr float kMarkScale = 1.4f;
constexpr float kMarkTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UIGoalCounter);

void UIGoalCounter::Describe(Type<UIGoalCounter>& type)
{
    type.Field("iconImage", &UIGoalCounter::iconImage).Required();
    type.Field("counterText", &UIGoalCounter::counterText).Required();
    type.Field("tickImage", &UIGoalCounter::tickImage).Required();
    type.Field("skull", &UIGoalCounter::skull).Required();
    type.Field("blinkColor", &UIGoalCounter::blinkColor);
    type.Field("animationTime", &UIGoalCounter::animationTime);
    type.Field("hidePositionX", &UIGoalCounter::hidePositionX);
    type.Rule(NeedsRectangle);
}

void UIGoalCounter::Init()
{
    rectTransform = Rectangle::Of(*this);
    startAnchoredPosition = rectTransform->AnchoredPosition();
}

void UIGoalCounter::Appear()
{
    if (GetObject().IsActiveSelf()) {
        return;
    }
    GetObject().SetActive(true);
    // With the default offset of -300, a home x of 100 gives a start at -200.
    rectTransform->SetAnchoredPosition(HiddenPosition());
    rectTransform->TweenAnchoredPosition(startAnchoredPosition, animationTime).SetEase(Ease::OutSine);
}

void UIGoalCounter::Fade()
{
    rectTransform->TweenAnchoredPosition(HiddenPosition(), animationTime).SetEase(Ease::InSine).OnComplete([this] {
        Hide();
    });
}

void UIGoalCounter::Hide()
{
    GetObject().SetActive(false);
}

void UIGoalCounter::SetSprite(Ref<Sprite> goalSprite)
{
    iconImage->SetSprite(goalSprite);
}

void UIGoalCounter::SetCounterText(const std::string& text)
{
    counterText->SetText(text);
}

void UIGoalCounter::StartTextAnim(std::function<void()> onEnd)
{
    Transform& number = counterText->GetTransform();
    number.SetLocalScale(kPopScale);
    number.TweenScale(1, kPopTime).SetEase(Ease::OutCirc).OnComplete(std::move(onEnd));
}

// Cross-fades the number into the mark in 0.3 s. The mark starts at 1.4 times its size and takes
// 0.5 s to shrink, so it is still settling when the number is gone.
void UIGoalCounter::TickAppears()
{
    counterText->TweenAlpha(0, kSwapTime);
    tickImage->GetObject().SetActive(true);
    tickImage->SetAlpha(0);
    tickImage->TweenAlpha(1, kSwapTime);
    tickImage->GetTransform().SetLocalScale(kMarkScale);
    tickImage->GetTransform().TweenScale(1, kMarkTime).SetEase(Ease::OutCirc);
}

void UIGoalCounter::SkullAppears()
{
    // The skull borrows the tick's image and animation, so the sprite is swapped before it is
    // shown.
    tickImage->SetSprite(skull);
    TickAppears();
}

void UIGoalCounter::StartBlinking()
{
    StartRoutine(Blink());
}

void UIGoalCounter::StopBlinking()
{
    // The blink can be caught in either half of its cycle, so the plain colour is put back here.
    counterText->SetColor(initialColor);
    StopRoutines();
}

void UIGoalCounter::OnWake()
{
    initialColor = counterText->GetColor();
    // Init may have been called before this object woke, and the home it took is then kept.
    if (!rectTransform) {
        Init();
    }
}

void UIGoalCounter::OnDisable()
{
    Tweens::Kill(rectTransform.Get());
}

Routine UIGoalCounter::Blink()
{
    while (true) {
        counterText->SetColor(blinkColor);
        co_await Seconds(blinkPeriod);
        counterText->SetColor(initialColor);
        co_await Seconds(blinkPeriod);
    }
}

}  // namespace nightjar
