/*
 * Plays one row of the sound table at a time on the `SoundSource` of its own object. `Play` picks
 * a clip, a volume and a pitch from the row; after that `OnAfterFrame` keeps the emitter at its
 * target and moves any volume ramp on. The picked volume stays in `volumeRef`, and coefficients
 * multiply that, so they do not pile up. `OnWake` has to come first, since the other methods use
 * `source` unchecked.
 */
#include "services/audio/audio_emitter.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace nightjar {
namespace {

// Ramps shorter than this become a jump, which also keeps a time of 0 out of the division.
constexpr float kShortestRamp = 0.001f;  // seconds

}  // namespace

NIGHTJAR_CLASS(AudioEmitter);

void AudioEmitter::Describe(Type<AudioEmitter>& type)
{
    type.Rule([](const AudioEmitter& emitter, Complaints& complaints) {
        if (!emitter.Get<SoundSource>()) {
            complaints.push_back("an emitter needs a SoundSource on its object");
        }
    });
}

void AudioEmitter::OnWake()
{
    source = Get<SoundSource>();
}

void AudioEmitter::OnAfterFrame()
{
    Follow();
    if (volumeTransition) {
        StepRamp();
    }
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, bool loop)
{
    if (!audioEnabled || !IsEnabled()) {
        return;
    }
    priority = element.priority;
    myPlace = element.place;
    if (element.clips.empty()) {
        // Nothing is started for a row without clips; the random pick below needs at least one.
        return;
    }
    source->SetClip(element.clips[Random::Range(0, element.clips.Count())]);
    volumeRef = Random::Range(element.volumeMin, element.volumeMax);
    pitchRef = Random::Range(element.pitchMin, element.pitchMax);
    // The plain picked volume, so a coefficient set for the previous sound does not carry over
    // unless a ramp is still running.
    source->SetVolume(volumeRef);
    source->SetPitch(pitchRef);
    source->SetLoop(loop);
    // This replaces whatever `Mute` set before, which is why `AudioManager` puts its own mute back
    // after each `Play`.
    source->SetMuted(element.Muted());
    source->Play();
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, Vec3 position, bool loop)
{
    SetTransform(position);
    Play(element, loop);
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, Ref<Transform> target, Vec3 position, bool loop)
{
    // Placed before it starts, so that the sound is not first heard from where the last one was.
    SetTransform(target, position);
    Play(element, loop);
}

void AudioEmitter::Stop(bool stop)
{
    if (stop) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

bool AudioEmitter::IsPlaying() const
{
    return source->IsPlaying();
}

void AudioEmitter::SetTransform(Vec3 position)
{
    // Otherwise `Follow` would pull the emitter back to its old target after the next frame.
    followTransform = nullptr;
    GetTransform().SetPosition(position);
}

void AudioEmitter::SetTransform(Ref<Transform> target, Vec3 offset)
{
    followTransform = target;
    localPosition = offset;
    Follow();
}

void AudioEmitter::Mute(bool isMuted)
{
    source->SetMuted(isMuted);
}

void AudioEmitter::EnableAudio(bool isEnabled)
{
    audioEnabled = isEnabled;
    Mute(!isEnabled);
}

void AudioEmitter::SetVolumeCoefficient(float k)
{
    source->SetVolume(volumeRef * k);
}

void AudioEmitter::TransitionVolumeCoefficient(float start, float end, float time)
{
    // A jump also cancels a ramp that is under way, which would otherwise override the new volume.
    volumeTransition = time >= kShortestRamp;
    if (!volumeTransition) {
        SetVolumeCoefficient(end);
        return;
    }
    volumeCurrentCoef = start;
    volumeTargetCoef = end;
    // From 1 to 0 in 2 seconds the speed is 0.5, so after half a second the coefficient is 0.75.
    // The speed has no sign, as the direction comes from the target.
    volumeTransitionSpeed = std::abs(end - start) / time;
}

void AudioEmitter::Follow()
{
    if (followTransform) {
        GetTransform().SetPosition(followTransform->Position() + localPosition);
    }
}

void AudioEmitter::StepRamp()
{
    volumeCurrentCoef = MoveTowards(volumeCurrentCoef, volumeTargetCoef, Time::Delta() * volumeTransitionSpeed);
    // The exact comparison works because `MoveTowards` stops on the target and does not step past
    // it.
    volumeTransition = volumeCurrentCoef != volumeTargetCoef;
    SetVolumeCoefficient(volumeCurrentCoef);
}

}  // namespace nightjar
