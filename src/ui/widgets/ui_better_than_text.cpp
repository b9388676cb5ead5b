/*
 * `Init` hides the lines and fixes the number, `AppearRoutine` brings the lines in and counts up
 * to it, and `DisappearRoutine` shrinks the whole and switches it off. `Init` has to come first,
 * because appearing neither hides the lines nor works out the number.
 */
#include "ui/widgets/ui_better_than_text.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kLineStartScale = 0.7f;
constexpr float kLineTime = 0.5f;  // seconds
constexpr float kLineDelay = 0.2f;
constexpr float kCountTime = 0.5f;
constexpr float kCountStartScale = 0.6f;
constexpr float kCountEndScale = 1.1f;
constexpr float kRestTime = 0.3f;
constexpr float kExitScale = 0.3f;
constexpr float kExitTime = 0.3f;

Tween Grow(Text& line)
{
    // Set at once, even if the caller then delays the tween, so that the line never shows at full
    // size before it grows.
    line.GetTransform().SetLocalScale(kLineStartScale);
    return line.GetTransform().TweenScale(1, kLineTime).SetEase(Ease::OutCirc);
}

}  // namespace

NIGHTJAR_CLASS(UIBetterThanText);

void UIBetterThanText::Describe(Type<UIBetterThanText>& type)
{
    type.Field("motivationTextUpper", &UIBetterThanText::motivationTextUpper).Required();
    type.Field("motivationTextLower", &UIBetterThanText::motivationTextLower).Required();
    type.Field("motivationTextPercentage", &UIBetterThanText::motivationTextPercentage).Required();
    type.Field("achievedPercentage", &UIBetterThanText::achievedPercentage);
}

void UIBetterThanText::Init(float min, float max, float percentage)
{
    for (const Ref<Text>& line : {motivationTextUpper, motivationTextLower, motivationTextPercentage}) {
        line->GetObject().SetActive(false);
    }
    // From 50 to 90 at 0.33 gives 63.2, which is cut to 63, so that the count ends on a whole
    // number.
    achievedPercentage = std::trunc(Lerp(min, max, percentage));
}

Routine UIBetterThanText::AppearRoutine()
{
    // An earlier exit has left it shrunk.
    GetTransform().SetLocalScale(1);
    GetObject().SetActive(true);
    motivationTextUpper->GetObject().SetActive(true);
    Grow(*motivationTextUpper);
    co_await Seconds(kLineDelay);

    // The count doesn't wait for this line: the number shows 0.2 seconds after the upper line, the
    // lower one 0.2 seconds later still. Its object stays off until the delay is over.
    Grow(*motivationTextLower).SetDelay(kLineDelay).OnStart([this] {
        motivationTextLower->GetObject().SetActive(true);
    });
    co_await CountPercentage();
    co_await Seconds(kRestTime);
}

Routine UIBetterThanText::DisappearRoutine()
{
    GetTransform().TweenScale(kExitScale, kExitTime).SetEase(Ease::InCirc);
    // As long as the tween, so that the object isn't switched off half shrunk.
    co_await Seconds(kExitTime);
    GetObject().SetActive(false);
}

Routine UIBetterThanText::CountPercentage()
{
    Text& number = *motivationTextPercentage;
    number.GetObject().SetActive(true);
    for (float share = 0; share < 1;) {
        // Raised before it is used, so the last pass has a share of at least 1 and the count
        // reaches its end. For 63 the lerp then aims at 63.5, which is cut to 63.
        share += Time::Delta() / kCountTime;
        // The extra half keeps rounding errors from ending it one short.
        number.SetText(fmt::format("{}%", TruncateToInt(Lerp(0, achievedPercentage + 0.5f, share))));
        // The root makes the number grow fastest at first: a quarter of the way through, the scale
        // is already 0.85, half way from 0.6 to 1.1.
        number.GetTransform().SetLocalScale(Lerp(kCountStartScale, kCountEndScale, std::sqrt(share)));
        co_await NextFrame();
    }
    number.GetTransform().SetLocalScale(1);
}

}  // namespace nightjar
