/*
 * Credits the counter's balance first and then plays a burst: up to five coins jump out to a ring,
 * hang together as one sequence each, and fly on to the counter. Every coin carries a share of the
 * way from the old amount to the new one, which Land hands to the node. AddCurrencyReal has to run
 * before the launch, because it sets the two amounts between which those shares are read.
 */
#include "ui/wallet/ui_currency_adder2d.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/coin_pool.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {
namespace {

constexpr int kPoolSize = 5;
constexpr float kLaunchInterval = 0.02f;  // seconds
constexpr float kGrowingShare = 0.7f;     // of the burst's time
constexpr float kFlightSpread = 0.05f;    // of the flight's time, either way

}  // namespace

NIGHTJAR_CLASS(UICurrencyAdder2D);

void UICurrencyAdder2D::Describe(Type<UICurrencyAdder2D>& type)
{
    type.Field("flyingObj", &UICurrencyAdder2D::flyingObj).Required();
    type.Field("currencyNode", &UICurrencyAdder2D::currencyNode).Required();
    type.Field("startScale", &UICurrencyAdder2D::startScale);
    type.Field("scatterTime", &UICurrencyAdder2D::scatterTime).Required();
    type.Field("flyInTime", &UICurrencyAdder2D::flyInTime).Required();
    type.Field("scatterRadius", &UICurrencyAdder2D::scatterRadius).Required();
}

void UICurrencyAdder2D::AddCurrency(Vec3 startPos, int count, const std::string& place)
{
    PlayInterfaceSound(AudioPlace::UI_Result_MoneyFall);
    currencyNode->AddCurrencyReal(count, place);
    // Three units give three coins, a hundred give five. The handle is kept so that Land can tell
    // whether more coins are still to be launched.
    launching = StartRoutine(LaunchCoins(startPos, std::min(count, currencyPool.Count())));
}

void UICurrencyAdder2D::OnStart()
{
    currencyPool = MakeCoinPool(flyingObj, GetTransform(), kPoolSize);
}

Routine UICurrencyAdder2D::LaunchCoins(Vec3 startPos, int coins)
{
    for (int i = 0; i < coins; ++i) {
        // Five coins carry the shares 0, 0.25, 0.5, 0.75 and 1. A single coin gets 1 directly,
        // since the formula would divide by zero.
        Launch(*currencyPool[i], startPos, coins == 1 ? 1 : static_cast<float>(i) / static_cast<float>(coins - 1));
        co_await Seconds(kLaunchInterval);
    }
}

void UICurrencyAdder2D::Launch(Object& coin, Vec3 startPos, float share)
{
    Transform& body = coin.GetTransform();
    // A new reward begins with coin 0 again, which may still be flying from the last one.
    Tweens::Kill(&body);
    body.SetPosition(startPos);
    coin.SetActive(true);
    body.SetLocalScale(startScale);

    // Normalizing puts the coins on the ring's edge rather than somewhere inside it. The adder's
    // scale turns the radius from canvas units into world units.
    const Vec2 burst = Normalized(Random::InsideUnitCircle()) * scatterRadius * GetTransform().Scale().x;
    // The spread of 5% either way lets coins land out of their launching order, which Land allows
    // for.
    const float flightTime = flyInTime * Random::Range(1 - kFlightSpread, 1 + kFlightSpread);
    Sequence::Create(&body)
        .Append(body.TweenPosition(startPos + Vec3(burst, 0), scatterTime))
        .Join(body.TweenScale(1, kGrowingShare * scatterTime))
        .Append(body.TweenPosition(currencyNode->GetDestinationPosition(), flightTime).SetEase(Ease::InQuad))
        .OnComplete([this, &coin, share] { Land(coin, share); });
}

void UICurrencyAdder2D::Land(Object& coin, float share)
{
    // The coin must be switched off before the search below, or it would find itself active and
    // the count would never be completed.
    coin.SetActive(false);
    // Coins overtake one another, so whichever lands last completes the count.
    const bool moreToCome = launching.IsRunning() || std::ranges::any_of(currencyPool, &Object::IsActiveSelf);
    currencyNode->Flew(moreToCome ? share : 1);
}

}  // namespace nightjar
