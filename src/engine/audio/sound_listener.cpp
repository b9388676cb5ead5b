/*
 * Works out the gain and pan of a point as heard from its object, and is listed with `Audio` only
 * while enabled.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/audio.h"
#include "engine/math/scalar.h"
#include "engine/scene/object.h"

namespace nightjar {
namespace {

constexpr float kWidestPan = 0.25f;

}  // namespace

NIGHTJAR_CLASS(SoundListener);

void SoundListener::Describe(Type<SoundListener>& type)
{
    type.Field("nearDistance", &SoundListener::nearDistance);
    type.Field("farDistance", &SoundListener::farDistance);
    type.Field("farVolume", &SoundListener::farVolume);
    type.WakesFirst();
}

float SoundListener::GainAt(Vec3 point) const
{
    // With the default distances, a point 37.5 m away is halfway between them and gets a gain of
    // 0.75.
    return Lerp(1, farVolume, InverseLerp(nearDistance, farDistance, Distance(point, GetTransform().Position())));
}

float SoundListener::PanAt(Vec3 point) const
{
    const Vec3 direction = Normalized(point - GetTransform().Position());
    // A point straight to the right has a sine of 1 and is held to 0.25.
    return Clamp(Dot(direction, GetTransform().Right()), -kWidestPan, kWidestPan);
}

void SoundListener::OnEnable()
{
    Audio::Instance().listeners.emplace_back(this);
}

void SoundListener::OnDisable()
{
    Audio::Instance().listeners.Remove(this);
}

}  // namespace nightjar
