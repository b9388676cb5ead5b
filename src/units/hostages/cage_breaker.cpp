/*
 * Plays a cage's opening as one routine: the parts swing and shrink together, the cage rests open,
 * then it sinks and is destroyed. All the timings of the swing scale with the reference time,
 * while the rest and the sinking take fixed times.
 */
#include "units/hostages/cage_breaker.h"

#include "engine/scene/transform.h"

namespace nightjar {
namespace {

constexpr float kSwingLength = 1.6f;    // times the reference time
constexpr float kShrinkLength = 0.33f;  // of the swing
constexpr float kShrinkDelay = 0.1f;    // of the swing
constexpr float kShrunk = 0.75f;
constexpr float kRest = 1.5f;    // seconds open before it sinks
constexpr float kSinkDepth = 2;  // metres
constexpr float kSinkTime = 1;
constexpr float kLife = 2;  // seconds after it starts to sink

}  // namespace

NIGHTJAR_CLASS(CageBreaker);

void CageBreaker::CagePart::Describe(Type<CagePart>& type)
{
    type.Field("transform", &CagePart::transform).Required();
    type.Field("endAngle", &CagePart::endAngle);
}

void CageBreaker::Describe(Type<CageBreaker>& type)
{
    type.Field("cageParts", &CageBreaker::cageParts);
}

void CageBreaker::BreakOpen(float referenceTime)
{
    StartRoutine(Break(referenceTime));
}

Routine CageBreaker::Break(float referenceTime)
{
    // Let go of its parent first, so that the cage stays behind when the hostage walks off.
    GetTransform().SetParent(nullptr);
    // For a reference time of 1 s the swing takes 1.6 s; the shrinking starts at 0.16 s and lasts
    // about 0.53 s.
    const float duration = referenceTime * kSwingLength;
    for (const CagePart& part : cageParts) {
        part.transform->TweenLocalRotation(FromEuler(part.endAngle), duration).SetEase(Ease::OutBounce);
        part.transform->TweenScale(kShrunk, duration * kShrinkLength).SetDelay(duration * kShrinkDelay);
    }
    // The tweens run on their own, so this waits out the swing as well: 1.6 + 1.5 = 3.1 s in that
    // example.
    co_await Seconds(duration + kRest);
    GetTransform().TweenY(GetTransform().Position().y - kSinkDepth, kSinkTime).SetEase(Ease::InCirc);
    // Longer than kSinkTime, so the sinking is over before the cage goes.
    Destroy(GetObject(), kLife);
}

}  // namespace nightjar
