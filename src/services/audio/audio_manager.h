#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "services/audio/audio_emitter.h"

namespace nightjar {

/// Plays the game's sounds by place, on the fixed set of emitters under it. When all are busy a sound takes the first
/// one of no higher priority. It stands on a root object, which it keeps through scene loads.
///
/// Every static function does nothing when there is no manager.
class AudioManager : public SingletonMono<AudioManager> {
public:
    /// Returns the emitter, or none if the place has no row or no emitter could be had.
    static Ref<AudioEmitter> PlayAtPosition(AudioPlace place, Vec3 position, bool loop = false);
    /// The emitter follows `target`, at an offset in world axes.
    static Ref<AudioEmitter> PlayAtTransform(AudioPlace place, Ref<Transform> target, Vec3 localPosition = {},
                                             bool loop = false);

    /// Muted sounds still run, and are heard again when it is undone.
    static void MuteAudio(bool isMuted);
    /// While the audio is disabled no sound starts, whatever `MuteAudio` says. Either way this ends a mute.
    static void EnableAudio(bool isEnabled);
    /// Muted or disabled.
    static bool IsSilenced();

    static void Describe(Type<AudioManager>& type);

private:
    void OnWake() override;
    const AudioPack::AudioElement* FindElement(AudioPlace place) const;
    Ref<AudioEmitter> FindEmitter(int priority) const;
    void ApplyMute(AudioEmitter& emitter) const;

    Ref<AudioPack> audioPack;
    List<Ref<AudioEmitter>> emitters;
    bool muted = false;
    bool audioEnabled = true;
};

}  // namespace nightjar
