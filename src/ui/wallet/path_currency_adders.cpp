/*
 * Sends pooled coins along a three-point curve, one every tenth of a second, and tells the derived
 * class about each landing. The derived classes choose the end point, the scatter and the
 * receiver: UICurrencyAdder2 calls its counter directly, while UICurrencyAdder raises static
 * events for whoever listens. The money is booked when the flight is started, not when coins land,
 * so the coins are only a show. The pool is filled in OnStart, and before that a flight launches
 * no coins.
 */
#include "ui/wallet/path_currency_adders.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "meta/customize/customize_widgets.h"
#include "ui/wallet/coin_pool.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {
namespace {

constexpr float kLaunchInterval = 0.1f;  // seconds
constexpr float kFlightTime = 1.5f;      // at a speed of 1
constexpr float kBendShare = 0.3f;       // how far along the way the bend lies
constexpr Vec3 kDepthStep{0, 0, 0.2f};

}  // namespace

NIGHTJAR_CLASS(UICurrencyAdder2);
NIGHTJAR_CLASS(UICurrencyAdder);

void PathCurrencyAdder::FillPool(Ref<Object> coin)
{
    currencyPool = MakeCoinPool(coin, GetTransform(), kPoolSize);
}

void PathCurrencyAdder::Fly(int count, Vec3 position, Vec3 end, float speed)
{
    // The middle point is only a placeholder here; Launch works out a new bend for each coin.
    points = {position - kDepthStep, Vec3(), end};
    kSpeed = speed;
    StartRoutine(LaunchCoins(std::min(count, currencyPool.Count()), position));
}

Routine PathCurrencyAdder::LaunchCoins(int coins, Vec3 position)
{
    for (int i = 0; i < coins; ++i) {
        // The index wraps round the pool so that successive flights use different coins. Three
        // coins from i0 = 8 take 8, 9 and 0; i0 then becomes 11, and the next flight begins with
        // coin 1.
        Launch(*currencyPool[(i + i0) % kPoolSize], position);
        co_await Seconds(kLaunchInterval);
    }
    // A negative count launches nothing, and without the max it would move i0 backwards, towards a
    // negative index.
    i0 += std::max(coins, 0);
}

void PathCurrencyAdder::Launch(Object& coin, Vec3 position)
{
    const Scatter scatter = GetScatter();
    const Vec3 swerve(Random::Range(scatter.leftmost, scatter.rightmost), 0, -scatter.lift);
    // For a way from x = 0 to x = 10 the bend lies at x = 3, plus the swerve. With
    // UICurrencyAdder2's scatter that gives an x between 0.5 and 4.25.
    points[1] = Lerp(points.front(), points.back(), kBendShare) + swerve;
    const Vec3 spin = kUp * static_cast<float>(Random::Range(-scatter.spin, scatter.spin));
    // A speed of 2 halves the flight to 0.75 seconds; the speed must not be zero.
    const float seconds = kFlightTime / kSpeed;

    Transform& body = coin.GetTransform();
    // The pool is reused in a ring, so this coin may still carry tweens from an earlier flight.
    Tweens::Kill(&body);
    body.TweenRotateBy(spin, seconds).SetEase(Ease::InSine);
    body.SetPosition(position);
    coin.SetActive(true);
    body.TweenPath(points, seconds).SetEase(Ease::InQuad).OnComplete([this, &coin] {
        OnCoinLanded();
        coin.SetActive(false);
    });
}

void UICurrencyAdder2::Describe(Type<UICurrencyAdder2>& type)
{
    type.Field("flyingObj", &UICurrencyAdder2::flyingObj).Required();
    type.Field("currencyNode", &UICurrencyAdder2::currencyNode).Required();
}

void UICurrencyAdder2::AddCurrency(int count, Vec3 position, float speed)
{
    const Vec3 end = currencyNode->GetDestinationPosition();
    // The node compares the count with the pool's size. Below ten, one coin flies for each unit
    // and the counter adds 1 per landing; from ten on it climbs by time instead.
    currencyNode->AddCurrency(count, kPoolSize, speed);
    Fly(count, position, end, speed);
}

PathCurrencyAdder::Scatter UICurrencyAdder2::GetScatter() const
{
    return {.leftmost = -2.5f, .rightmost = 1.25f, .lift = 1, .spin = 200};
}

void UICurrencyAdder2::OnCoinLanded()
{
    currencyNode->Flew();
}

void UICurrencyAdder::Describe(Type<UICurrencyAdder>& type)
{
    type.Field("gameCurrency", &UICurrencyAdder::gameCurrency).Required();
    type.Field("currencyTR", &UICurrencyAdder::currencyTR).Required();
}

void UICurrencyAdder::AddCurrency(int count, Vec3 position, float speed)
{
    Fly(count, position, currencyTR->Position() + kDepthStep, speed);
    UICurrencyAdd.Raise(count);
}

void UICurrencyAdder::OnEnable()
{
    // The event is static and outlives this component, so OnDisable must remove the same handler.
    RewardCurrencyBtn::AddRewardCurrency.Add(this, &UICurrencyAdder::OnRewardCurrency);
}

void UICurrencyAdder::OnDisable()
{
    RewardCurrencyBtn::AddRewardCurrency.Remove(this, &UICurrencyAdder::OnRewardCurrency);
}

PathCurrencyAdder::Scatter UICurrencyAdder::GetScatter() const
{
    return {.leftmost = -1.4f, .rightmost = 0.7f, .lift = 1.4f, .spin = 720};
}

}  // namespace nightjar
