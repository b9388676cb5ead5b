#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

class SoundSource;

/// One of the audio manager's voices: it plays rows of the sound table on the `SoundSource` beside it, and can follow
/// an object and ramp its volume.
///
/// Emitters are reused. Whoever keeps one should check `MyPlace` before taking its sound for their own.
class AudioEmitter : public Component {
public:
    void Play(const AudioPack::AudioElement& element, bool loop);
    void Play(const AudioPack::AudioElement& element, Vec3 position, bool loop);
    void Play(const AudioPack::AudioElement& element, Ref<Transform> target, Vec3 position, bool loop);
    /// False starts the last clip again, unless it is playing.
    void Stop(bool stop);
    bool IsPlaying() const;

    /// Also stops following.
    void SetTransform(Vec3 position);
    /// `offset` is in world axes.
    void SetTransform(Ref<Transform> target, Vec3 offset);

    void Mute(bool isMuted);
    /// While disabled it is muted and refuses to play.
    void EnableAudio(bool isEnabled);

    /// A factor on the volume that was picked for the sound. A running ramp overrides it at its next step.
    void SetVolumeCoefficient(float k);
    /// In scaled time. A ramp outlasts its sound, and goes on with the next.
    void TransitionVolumeCoefficient(float start, float end, float time);

    /// Of the sound it last started.
    int Priority() const { return priority; }
    AudioPlace MyPlace() const { return myPlace; }

    static void Describe(Type<AudioEmitter>& type);

private:
    void OnWake() override;
    void OnAfterFrame() override;
    void Follow();
    void StepRamp();

    Ref<SoundSource> source;
    AudioPlace myPlace = AudioPlace::None;
    int priority = 0;
    Ref<Transform> followTransform;
    Vec3 localPosition;
    bool audioEnabled = true;

    float pitchRef = 1;
    float volumeRef = 1;
    float volumeCurrentCoef = 1;
    float volumeTargetCoef = 1;
    float volumeTransitionSpeed = 1;  // per second
    bool volumeTransition = false;
};

}  // namespace nightjar
