/*
 * Passes a noise on to the listeners of `eventNoise` and marks its place with a red debug arrow,
 * drawn from the noise upwards.
 */
#include "units/perception/noise_transmitter.h"

#include "foundation/debug_draw/ddraw.h"

namespace nightjar {

namespace {

constexpr float kArrowHeight = 2;
constexpr float kArrowTime = 1;

}  // namespace

NIGHTJAR_CLASS(NoiseTransmitter);

void NoiseTransmitter::RaiseNoise(Vec3 noisePos, Ref<IHittable> source) const
{
    DDraw::DrawArrow(noisePos, noisePos + kUp * kArrowHeight, Color::Red, kArrowTime);
    eventNoise.Raise(noisePos, source);
}

}  // namespace nightjar
