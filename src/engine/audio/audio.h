#pragma once

#include "engine/audio/sound_output.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

#include <memory>

namespace nightjar {

class SoundListener;
class SoundMixer;
class SoundSource;

/// The game's sound as a whole: it keeps the time of every playing `SoundSource` and, when there is an output, tells
/// the mixer once a frame how each should sound. Nothing that the game can read depends on the output.
class Audio : public Service<Audio> {
public:
    /// If the output cannot be opened this says so, and the game runs silently.
    explicit Audio(SoundOutput output);
    ~Audio();

    static bool HasOutput() { return Instance().mixer != nullptr; }

    /// From 0 to 1.
    static void SetMasterVolume(float volume);
    static float MasterVolume() { return Instance().masterVolume; }

    /// Holds every sound where it is, as while the program is suspended.
    static void SetPaused(bool paused);

    /// The next `seconds` of the loopback output, left and right interleaved. Waits for clips that are still being
    /// synthesised, so that a run can be repeated.
    static std::vector<float> RenderLoopback(float seconds);
    /// How many clips have been, or are being, synthesised.
    static int SynthesisedClips();

    void Update();

private:
    friend class SoundListener;
    friend class SoundSource;

    std::unique_ptr<SoundMixer> mixer;  // null without an output
    List<Ref<SoundSource>> playing;
    List<Ref<SoundListener>> listeners;  // the last one hears
    float masterVolume = 1;
    bool paused = false;
};

}  // namespace nightjar
