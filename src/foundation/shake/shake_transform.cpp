/*
 * Keeps a list of running shakes on the single instance, advances each after every frame and
 * writes their sum as the local pose. Both ways of adding a shake end in that list, and a shake
 * leaves it once its time has run out. The pose is built from zero each time, so nothing
 * accumulates and an empty list puts the object back at rest.
 */
#include "foundation/shake/shake_transform.h"

#include "engine/math/noise.h"
#include "engine/scene/time.h"
#include "foundation/random/random_values.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(ShakeTransform);

// `timeRemaining` starts from `duration`, which must therefore stay declared before it. A fixed
// direction in the data overrides the one passed in. The random offset starts each shake at its
// own place in the noise, so that shakes begun together do not move alike.
ShakeTransform::ShakeEvent::ShakeEvent(Ref<ShakeTransformEventData> data, Vec3 direction)
    : duration(data->duration),
      timeRemaining(duration),
      data(data),
      direction(data->hasFixedDirection ? data->fixedDirection : direction)
{
    constexpr float kNoiseSpan = 32;
    FrameworkExtensions::MixRandom(noiseOffset, Vec3(), Vec3(kNoiseSpan));
}

void ShakeTransform::ShakeEvent::Advance(float delta)
{
    timeRemaining -= delta;
    noiseOffset += data->frequency * delta;
    const Vec3 sample(PerlinNoise(noiseOffset.x, 0), PerlinNoise(noiseOffset.y, 1), PerlinNoise(noiseOffset.z, 2));
    // Runs from 0 towards 1: with 0.5 of 2 seconds left it is 0.75. The last step may overshoot
    // the end, which takes it above 1. Without a duration it is 1, which avoids dividing by zero.
    const float age = duration > 0 ? 1 - timeRemaining / duration : 1;
    // Taking away 0.5 centres the samples, so that the shake swings both ways.
    noise = (sample - 0.5f) * data->amplitude * data->blendOverLifetime.Evaluate(age);
}

void ShakeTransform::AddShakeEvent(Ref<ShakeTransformEventData> data, Vec3 direction)
{
    Instance()->shakeEvents.emplace_back(data, direction);
}

void ShakeTransform::AddShakeEvent(float amplitude, float frequency, float duration, Curve blendOverLifetime,
                                   Vec3 direction, ShakeTransformEventData::Target target)
{
    const auto data = std::make_shared<ShakeTransformEventData>();
    data->Init(amplitude, frequency, duration, std::move(blendOverLifetime), target);
    // The event shares ownership of the data made here, which would otherwise be gone when this
    // method returns.
    Instance()->shakeEvents.emplace_back(data.get(), direction).ownData = data;
}

void ShakeTransform::OnAfterFrame()
{
    Vec3 position;
    Vec3 degrees;
    for (ShakeEvent& shake : shakeEvents) {
        shake.Advance(Time::Delta());
        switch (shake.data->target) {
        case ShakeTransformEventData::Target::Position:
            position += shake.noise;
            break;
        case ShakeTransformEventData::Target::Rotation:
            degrees += shake.noise;
            break;
        case ShakeTransformEventData::Target::Directional:
            // A single noise value scales the direction, so the object moves to and fro along one
            // line.
            position += shake.direction * shake.noise.x;
            break;
        }
    }
    // Comes after the summing, so a shake that ends in this frame still adds its last step.
    std::erase_if(shakeEvents, std::not_fn(&ShakeEvent::IsAlive));
    GetTransform().SetLocalPose(position, FromEuler(degrees));
}

}  // namespace nightjar::inline Zantric
