/*
 * Keeps one balance in the preferences under prefName and shows it either as a number or as a full
 * or empty icon. Each change reads the old balance, announces it, and stores the sum at once,
 * while the shown amount, amountVisual, follows by its own route. That route is one of three: a
 * timed count, one step for each landed coin, or a share of the way between amountStarted and
 * amountNew. The panel slides in when coins set off and, in Autohide mode, leaves again after a
 * quiet spell.
 */
#include "ui/wallet/ui_currency_node2.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/wallet/counter_motion.h"

namespace nightjar {
namespace {

constexpr std::string_view kCoinsKey = "kCoins";
constexpr const char* kUnknownPlace = "unknown";
constexpr float kSlideTime = 0.6f;       // seconds
// Must match the flight time in the path adders, or the timed count would start before or after
// the first coin lands.
constexpr float kPathFlightTime = 1.5f;  // at a speed of 1

/// The digits are cut, never rounded up to more than the player has.
std::string CounterText(int amount, bool shortened)
{
    // With shortening, 1999 becomes 1.9K and 12345 becomes 12.3K. Exactly 1000 is still written in
    // full, and 1001 is the first to be shortened, to 1.0K.
    if (shortened && amount > 1000) {
        return fmt::format("{}.{}K", amount / 1000, amount % 1000 / 100);
    }
    return std::to_string(amount);
}

}  // namespace

NIGHTJAR_CLASS(UICurrencyNode2);

void UICurrencyNode2::Describe(Type<UICurrencyNode2>& type)
{
    type.Field("destination", &UICurrencyNode2::destination).Required();
    type.Field("iconImg", &UICurrencyNode2::iconImg).Required();
    type.Field("currencyCountText", &UICurrencyNode2::currencyCountText).Required();
    type.Field("prefName", &UICurrencyNode2::prefName).Required();
    type.Field("emptyCurrency", &UICurrencyNode2::emptyCurrency);
    type.Field("fullCurrency", &UICurrencyNode2::fullCurrency);
    type.Field("emptyAlpha", &UICurrencyNode2::emptyAlpha);
    type.Field("autohideTime", &UICurrencyNode2::autohideTime);
    type.Field("sendAnalytics", &UICurrencyNode2::sendAnalytics);
    type.Field("thousandsReduction", &UICurrencyNode2::thousandsReduction);
    type.Field("hidePositionX", &UICurrencyNode2::hidePositionX);
    type.Field("appear", &UICurrencyNode2::appear);
    type.Field("visual", &UICurrencyNode2::visual);
    type.Field("amountVisual", &UICurrencyNode2::amountVisual);
    type.Field("appeared", &UICurrencyNode2::appeared);
    type.Rule(&UICurrencyNode2::Check);
}

int UICurrencyNode2::GetCurrency() const
{
    return Preferences::GetInt(prefName);
}

void UICurrencyNode2::AddCurrencyReal(int count, const std::string& place)
{
    FlyStarts(count);
    const int before = Announce(count, place);
    if (prefName == kCoinsKey) {
        OstrelWrapper::TrackSoftIncome(count, before, place);
    }
    Store(before, count);
    // These follow Store on purpose, as Store shifts both ends by the change. For 500 plus 100
    // they must be 500 and 600; set any earlier, they would end as 600 and 700.
    amountVisual = before;
    amountStarted = before;
    amountNew = before + count;
}

void UICurrencyNode2::AddCurrency(int count, int objectsN, float speedScale)
{
    FlyStarts(count);
    const int before = Announce(count, kUnknownPlace);
    amountVisual = before;
    // With objectsN at 10, a count of 3 sends three coins, and each adds 1 in Flew. A count of 10
    // or more cannot be matched coin for coin in general, so a timed count shows it.
    realCollection = count < objectsN;
    if (!realCollection) {
        StartRoutine(TextUpdateRoutine(before, before + count, kPathFlightTime, speedScale));
    }
    Store(before, count);
}

void UICurrencyNode2::AddCurrencyInstant(int count)
{
    const int before = Announce(count, kUnknownPlace);
    Store(before, count);
    // Coins still in the air would otherwise each add 1 to a number that already shows the full
    // balance.
    realCollection = false;
    ShowAmount(before + count);
}

void UICurrencyNode2::SpendCurrency(int count, const std::string& place)
{
    // The balance is not compared with the price here, so the caller has to make sure that it
    // suffices.
    const int before = Announce(-count, place);
    if (sendAnalytics && prefName == kCoinsKey) {
        OstrelWrapper::TrackSoftOutcome(count, before, place);
    }
    // Nothing flies when money is spent, so the count down starts without a delay and takes one
    // second.
    StartRoutine(TextUpdateRoutine(before, before - count, 0, 1));
    amountVisual = before - count;
    Store(before, -count);
}

void UICurrencyNode2::Flew()
{
    PunchIcon(iconImg->GetTransform());
    autohideTimer = 0;
    // During a timed count the landing only bumps the icon and keeps the panel open; the routine
    // alone moves the number.
    if (realCollection) {
        ShowAmount(amountVisual + 1);
    }
}

void UICurrencyNode2::Flew(float percent)
{
    PunchIcon(iconImg->GetTransform());
    autohideTimer = 0;
    // Between 500 and 600, a share of 0.25 shows 525. Both ends are read at landing time, so
    // changes made during the flight are included.
    ShowAmount(AmountBetween(amountStarted, amountNew, percent));
}

Vec3 UICurrencyNode2::GetDestinationPosition() const
{
    // A panel that hides itself may still be off the screen when the coins set off.
    return appear == AppearTimingType::Autohide ? GetTransform().Position() : destination->Position();
}

void UICurrencyNode2::Appear(bool instant)
{
    // A panel that is already out must not jump back to hidePositionX and slide in again.
    if (appeared) {
        return;
    }
    appeared = true;
    autohideTimer = 0;
    Tweens::Kill(destination.Get());
    destination->SetAnchoredX(instant ? 0 : hidePositionX);
    if (!instant) {
        destination->TweenAnchoredX(0, kSlideTime).SetEase(Ease::OutElastic, 1, 1);
    }
}

void UICurrencyNode2::Fade(bool instant)
{
    if (!appeared) {
        return;
    }
    appeared = false;
    // An entrance that is still running would pull the panel back towards 0.
    Tweens::Kill(destination.Get());
    if (instant) {
        destination->SetAnchoredX(hidePositionX);
    } else {
        destination->TweenAnchoredX(hidePositionX, kSlideTime).SetEase(Ease::InSine);
    }
}

void UICurrencyNode2::TextUpdate(bool fake)
{
    // With `fake` the text shows the amount the animation has reached, otherwise the stored
    // balance, which may be ahead of it.
    const int amount = fake ? amountVisual : GetCurrency();
    if (visual == Visual::Counter) {
        currencyCountText->SetText(CounterText(amount, thousandsReduction));
        return;
    }
    currencyCountText->GetObject().SetActive(false);
    iconImg->SetSprite(amount > 0 ? fullCurrency : emptyCurrency);
    iconImg->SetAlpha(amount != 0 ? 1 : emptyAlpha);
}

void UICurrencyNode2::OnEnable()
{
    const int balance = GetCurrency();
    if (appear == AppearTimingType::Always || (appear == AppearTimingType::WhenNonZero && balance >= 1)) {
        // Only the flag is set and the panel is not moved, so a node that starts visible has to be
        // placed in view by its content.
        appeared = true;
    } else {
        // Fade does nothing if `appeared` is already false, so the panel then stays where the
        // content put it. Check relies on this for Autohide nodes.
        Fade(true);
    }
    ShowAmount(balance);
}

void UICurrencyNode2::OnFrame()
{
    // Appearing and each landing set the timer back to zero, so the time runs from the last coin.
    // Once the panel has gone, further calls to Fade return at once.
    autohideTimer += Time::Delta();
    if (appear == AppearTimingType::Autohide && autohideTimer > autohideTime) {
        Fade();
    }
}

void UICurrencyNode2::FlyStarts(int count)
{
    Appear(false);
    // The icon changes as the coins set off, without waiting for the first landing.
    if (visual == Visual::Singular) {
        iconImg->SetSprite(count > 0 ? fullCurrency : emptyCurrency);
    }
}

int UICurrencyNode2::Announce(int change, const std::string& place)
{
    const int before = GetCurrency();
    if (sendAnalytics) {
        // This is raised before the new balance is stored, so listeners get the old amount and the
        // change, which is negative for spending.
        EventCurrencyChanged.Raise(change, before, place, prefName);
    }
    return before;
}

void UICurrencyNode2::Store(int before, int change)
{
    Preferences::SetInt(prefName, before + change);
    // Coins that are still in the air must end on the new balance too.
    amountStarted += change;
    amountNew += change;
}

void UICurrencyNode2::ShowAmount(int amount)
{
    amountVisual = amount;
    TextUpdate(true);
}

Routine UICurrencyNode2::TextUpdateRoutine(int from, int to, float delay, float speedScale)
{
    // A speed of 2 waits 0.75 seconds for a path flight and counts for half a second. The scale
    // divides both times, so it must not be zero.
    co_await Seconds(delay / speedScale);
    co_await CountSmoothly(from, to, 1 / speedScale, [this](int amount) { ShowAmount(amount); });
    // Another change may have been stored meanwhile, so the count settles on the real balance
    // instead of `to`.
    ShowAmount(GetCurrency());
}

void UICurrencyNode2::Check(Complaints& complaints) const
{
    if (visual == Visual::Singular && (!emptyCurrency || !fullCurrency)) {
        complaints.emplace_back("a Singular node needs emptyCurrency and fullCurrency");
    }
    // A missing destination is left to the Required rule; the test here only keeps the check from
    // reading through null.
    if (destination && appear == AppearTimingType::Autohide && destination->AnchoredPosition().x != hidePositionX) {
        complaints.emplace_back("an Autohide node begins hidden, so its destination must stand at hidePositionX");
    }
}

}  // namespace nightjar
