/*
 * Shows and stores a coin balance under its own preference key. While enabled it listens to
 * UICurrencyAdder's static events: an announced amount is saved at once and the number climbs
 * later, while each landing only bumps the icon. Enabling also slides the panel in from above, and
 * Hide slides it back out. The stored balance is the truth, and the text merely catches up with
 * it.
 */
#include "ui/wallet/ui_currency_node.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/wallet/counter_motion.h"
#include "ui/wallet/path_currency_adders.h"

namespace nightjar {
namespace {

constexpr std::string_view kBalanceKey = "kCurCoins";
constexpr Vec2 kHiddenPosition{-120, 200};
constexpr float kShownY = -120;
constexpr float kSlideTime = 0.6f;  // seconds
// Equal to the path adder's flight time at a speed of 1, so the number starts to climb as the
// first coin arrives.
constexpr float kCountDelay = 1.5f;
constexpr float kCountTime = 1;

int Balance()
{
    return Preferences::GetInt(kBalanceKey);
}

}  // namespace

NIGHTJAR_CLASS(UICurrencyNode);

void UICurrencyNode::Describe(Type<UICurrencyNode>& type)
{
    type.Field("rt", &UICurrencyNode::rt).Required();
    type.Field("iconImg", &UICurrencyNode::iconImg).Required();
    type.Field("currencyCountText", &UICurrencyNode::currencyCountText).Required();
    type.Method("AddCurrencyInstant", &UICurrencyNode::AddCurrencyInstant);
    type.Method("Hide", &UICurrencyNode::Hide);
}

void UICurrencyNode::AddCurrencyInstant(int count)
{
    // The count is added as it comes, with no lower limit, so a negative one lowers the balance.
    Preferences::SetInt(kBalanceKey, Balance() + count);
    Show(Balance());
    UICurrencyChanged.Raise();
}

void UICurrencyNode::Hide()
{
    rt->TweenAnchoredY(kHiddenPosition.y, kSlideTime).SetEase(Ease::OutSine);
}

void UICurrencyNode::OnEnable()
{
    UICurrencyAdder::UICurrencyFlew.Add(this, &UICurrencyNode::OnCoinLanded);
    UICurrencyAdder::UICurrencyAdd.Add(this, &UICurrencyNode::AddCurrency);
    // A slide left over from before must not go on pulling at the panel once it is put back at its
    // hidden place.
    Tweens::Kill(rt.Get());
    rt->SetAnchoredPosition(kHiddenPosition);
    rt->TweenAnchoredY(kShownY, kSlideTime).SetEase(Ease::OutElastic, 1, 1);
}

void UICurrencyNode::OnStart()
{
    Show(Balance());
}

void UICurrencyNode::OnDisable()
{
    // The events are static, so without this they would keep handlers of a disabled counter.
    UICurrencyAdder::UICurrencyFlew.Remove(this, &UICurrencyNode::OnCoinLanded);
    UICurrencyAdder::UICurrencyAdd.Remove(this, &UICurrencyNode::AddCurrency);
}

void UICurrencyNode::AddCurrency(int count)
{
    // The old balance is read before the save because the count has to start from it. For 40 coins
    // and 10 more, 50 is stored immediately while the text still says 40.
    const int before = Balance();
    StartRoutine(CountUp(before, before + count));
    Preferences::SetInt(kBalanceKey, before + count);
    UICurrencyChanged.Raise();
}

void UICurrencyNode::OnCoinLanded()
{
    PunchIcon(iconImg->GetTransform());
}

Routine UICurrencyNode::CountUp(int from, int to)
{
    co_await Seconds(kCountDelay);
    co_await CountSmoothly(from, to, kCountTime, [this](int amount) { Show(amount); });
    // The balance may have changed again during the delay or the count, so the text ends on what
    // is stored and not on `to`.
    Show(Balance());
}

void UICurrencyNode::Show(int amount)
{
    currencyCountText->SetText(std::to_string(amount));
}

}  // namespace nightjar
