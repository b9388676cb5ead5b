/*
 * Hands a combo word the first place that was last taken more than two real seconds ago, then
 * pops, lifts and fades it there. The times and the texts are parallel lists matched by index, and
 * OnWake sizes one from the other. A place must be back home before its next word starts, since
 * the home is read from it anew each time.
 */
#include "ui/hud/ui_kill_text.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kSlotTime = 2;  // seconds
constexpr Vec3 kStartScale{0.3f, 1.5f, 1};
constexpr float kPopTime = 1;
constexpr float kRise = 350;
constexpr float kFadeDelay = 1;
constexpr float kFadeTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UIKillText);

void UIKillText::Describe(Type<UIKillText>& type)
{
    type.Field("texts", &UIKillText::texts).Required();
    type.Field("fontDefaultSize", &UIKillText::fontDefaultSize).Required();
    type.Field("fontBigSize", &UIKillText::fontBigSize).Required();
}

void UIKillText::PlaceText(const std::string& text, Color color, bool big)
{
    const double now = Time::RealNow();
    // A place taken at 10 s is free just after 12 s, which is how long its rise lasts at normal
    // speed.
    const auto free = std::ranges::find_if(textsTime, [now](double taken) { return taken + kSlotTime < now; });
    if (free == textsTime.end()) {
        return;
    }
    *free = now;
    Text& word = *texts[free - textsTime.begin()];
    Rectangle& slot = word.GetRectangle();

    // Places come free in real time, so after slow motion the last word may not be home yet.
    Tweens::Complete(&slot);
    // Completing the fade disables the word, so this has to come before it is enabled again.
    Tweens::Complete(&word);
    const Vec2 home = slot.AnchoredPosition();

    word.SetEnabled(true);
    word.SetText(text);
    word.SetColor(color);
    word.SetFontSize(static_cast<float>(big ? fontBigSize : fontDefaultSize));
    slot.SetLocalScale(kStartScale);
    slot.TweenScale(1, kPopTime).SetEase(Ease::OutElastic);
    slot.TweenAnchoredY(home.y + kRise, kSlotTime).SetEase(Ease::OutCubic).OnComplete([&slot, home] {
        slot.SetAnchoredPosition(home);
    });
    // The word is gone after 1.5 s, half a second before the slot jumps home, so the jump is not
    // seen.
    word.TweenAlpha(0, kFadeTime).SetDelay(kFadeDelay).OnComplete([&word] { word.SetEnabled(false); });
}

void UIKillText::OnWake()
{
    textsTime.assign(texts.size(), 0);
}

}  // namespace nightjar
