/*
 * Shows one of three pictures for a level and colours it by state. SetLevelType picks the picture
 * that the rest of the code paints, so it has to be called before SetState. SetState does what
 * happens once, such as setting a colour, booking the stamp or starting the flash, and OnFrame
 * repaints the states that change over time. Only the turn to red depends on the timer, which
 * SetState restarts.
 */
#include "ui/hud/ui_level_progess_level_icon.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "foundation/timers/singleton_timer.h"
#include "ui/shell/interface_sound.h"

namespace nightjar {
namespace {

constexpr float kStampDelay = 0.75f;  // seconds
constexpr float kStampScale = 2;
constexpr float kStampTime = 0.5f;
constexpr float kReddeningDelay = 0.8f;
constexpr float kReddeningShare = 0.15f;  // of what is left, each frame

constexpr float kFlashTime = 0.1f;
constexpr float kBurstDelay = 0.2f;
constexpr float kBurstScale = 1.5f;
constexpr float kBurstTime = 0.3f;
constexpr float kBurstFadeTime = 0.4f;

}  // namespace

NIGHTJAR_CLASS(UILevelProgessLevelIcon);

void UILevelProgessLevelIcon::Describe(Type<UILevelProgessLevelIcon>& type)
{
    type.Field("defaultIcon", &UILevelProgessLevelIcon::defaultIcon).Required();
    type.Field("shopIcon", &UILevelProgessLevelIcon::shopIcon).Required();
    type.Field("gemIcon", &UILevelProgessLevelIcon::gemIcon).Required();
    type.Field("defaultColor", &UILevelProgessLevelIcon::defaultColor);
    type.Field("passedColor", &UILevelProgessLevelIcon::passedColor);
    type.Field("blinkingColor", &UILevelProgessLevelIcon::blinkingColor);
    type.Field("blinkSpeed", &UILevelProgessLevelIcon::blinkSpeed).Required();
    type.Field("iconState", &UILevelProgessLevelIcon::iconState);
}

void UILevelProgessLevelIcon::SetLevelType(GameModeType type)
{
    // Types other than GemRush and Shop keep this picture.
    activeImage = defaultIcon;
    if (type == GameModeType::GemRush) {
        activeImage = gemIcon;
    } else if (type == GameModeType::Shop) {
        activeImage = shopIcon;
    }
    for (const Ref<Image>& image : {defaultIcon, shopIcon, gemIcon}) {
        image->GetObject().SetActive(image == activeImage);
    }
}

void UILevelProgessLevelIcon::SetState(State state, float startTimerValue)
{
    iconState = state;
    timer = startTimerValue;
    switch (state) {
    case State::Clear:
        activeImage->SetColor(defaultColor);
        break;
    case State::Red:
        activeImage->SetColor(passedColor);
        break;
    case State::TransitionToRed:
        activeImage->SetColor(blinkingColor);
        // The stamp lands at 0.75 s, just before the reddening sets in at 0.8 s. A startTimerValue
        // brings forward only the reddening: with 0.3 it begins after 0.5 s.
        SingletonTimer::AddTimer(kStampDelay, [this] { Stamp(); });
        break;
    case State::KOSTYL_STATE:
        // OnFrame has no branch for this state, so it does not paint over the tweens started here.
        FlashAway();
        break;
    case State::YellowBlinking:
    case State::RedBlinking:
        break;
    }
}

void UILevelProgessLevelIcon::OnFrame()
{
    timer += Time::Delta();
    if (iconState == State::TransitionToRed && timer > kReddeningDelay) {
        // Each frame leaves 85% of the gap, so about a fifth of it remains after ten frames.
        activeImage->SetColor(Lerp(activeImage->GetColor(), passedColor, kReddeningShare));
    } else if (iconState == State::TransitionToRed || iconState == State::YellowBlinking) {
        BlinkTowards(blinkingColor);
    } else if (iconState == State::RedBlinking) {
        BlinkTowards(passedColor);
    }
}

void UILevelProgessLevelIcon::BlinkTowards(Color color)
{
    // The sine's range of -1 to 1 becomes a share of 0 to 1 below. Icons read the same clock, so
    // those with an equal blinkSpeed blink in step.
    const auto wave = static_cast<float>(std::sin(Time::RealNow() * blinkSpeed));
    activeImage->SetColor(Lerp(defaultColor, color, (wave + 1) / 2));
}

void UILevelProgessLevelIcon::Stamp()
{
    // The bar may have been built anew meanwhile.
    if (!activeImage) {
        return;
    }
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    activeImage->GetTransform().SetLocalScale(kStampScale);
    activeImage->GetTransform().TweenScale(1, kStampTime).SetEase(Ease::OutBounce);
}

void UILevelProgessLevelIcon::FlashAway()
{
    Transform& picture = activeImage->GetTransform();
    // Copied before the tweens begin, so the blank keeps the picture's size and remains once the
    // picture has burst and faded.
    const Ref<Image> blank = Instantiate(activeImage, {.parent = picture.Parent()});
    blank->SetColor(Color::White);
    blank->GetTransform().SetSiblingIndex(0);

    // The colour is reached at 0.1 s, before the fade starts at 0.2 s, so the two tweens do not
    // work on the alpha at the same time.
    activeImage->TweenColor(passedColor, kFlashTime);
    picture.TweenScale(kBurstScale, kBurstTime).SetDelay(kBurstDelay).SetEase(Ease::OutCirc);
    activeImage->TweenAlpha(0, kBurstFadeTime).SetDelay(kBurstDelay).SetEase(Ease::OutCirc);
}

}  // namespace nightjar
