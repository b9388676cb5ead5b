#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "services/audio/audio_emitter.h"

namespace nightjar {

/// Keeps the one looping piece of music, and ducks it outside play. It stands beside the audio manager, and so lasts
/// for the whole run.
class MusicPlayer : public SingletonMono<MusicPlayer> {
public:
    void PlayTheMusic();
    /// Only the first time in a run.
    void PlayTheMusicOnce();
    void PlayTheMusicUnlessPlaying();

    /// Both ramps start from their fixed end, wherever the volume stands.
    void GoSilent();
    void GoNormal();
    void GoSilentInstantly();

    void DisableMusic(bool disable);

    static void Describe(Type<MusicPlayer>& type);

private:
    /// Once the music has stopped, another sound may take its emitter.
    bool HoldsEmitter() const { return musicEmitter && musicEmitter->MyPlace() == atPlace; }

    AudioPlace atPlace = AudioPlace::Music;
    float volumeMinK = 0.25f;
    float volumeDefaultK = 1;
    float transitionTimeIn = 0.33f;   // seconds, going silent
    float transitionTimeOut = 0.33f;  // seconds, coming back
    Ref<AudioEmitter> musicEmitter;
    /// For the whole run, whichever player started it.
    static inline bool musicStarted = false;
};

}  // namespace nightjar
