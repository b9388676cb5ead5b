#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace nightjar {

class SoundListener;
enum class VoiceId : std::uint64_t;
struct VoiceSettings;

/// Plays one clip at a time from where its object stands.
///
/// It is busy until the clip ends by the engine's real-time clock: whatever the time scale, muted or not, with or
/// without a device. Disabling it stops it.
class SoundSource : public Component {
public:
    /// Starts the clip from its beginning. Does nothing without a clip, or unless the component is running.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    Ref<SoundClip> Clip() const { return clip; }
    /// Stops whatever is playing.
    void SetClip(Ref<SoundClip> newClip);

    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float newVolume) { volume = Clamp01(newVolume); }
    float Pitch() const { return pitch; }
    /// A factor on the speed too: at 2 a clip is over in half the time.
    void SetPitch(float newPitch) { pitch = Clamp(newPitch, kLowestPitch, kHighestPitch); }
    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool IsMuted() const { return mute; }
    void SetMuted(bool value) { mute = value; }

    static void Describe(Type<SoundSource>& type);

private:
    friend class Audio;

    static constexpr float kLowestPitch = 0.1f;
    static constexpr float kHighestPitch = 4;

    void OnDisable() override;
    void Advance(float realSeconds);
    VoiceSettings HeardBy(const SoundListener* listener) const;

    Ref<SoundClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    bool playing = false;
    bool justStarted = false;
    float length = 0;    // seconds of the clip
    float position = 0;  // seconds into it
    VoiceId voice{};
};

}  // namespace nightjar
