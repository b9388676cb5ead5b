#pragma once

#include "engine/base/tracked.h"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace nightjar {

class SoundClip;
class SoundDevice;

/// Names one playing of a clip. Calls that name one which is over do nothing.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    bool operator==(const VoiceSettings&) const = default;

    float gain = 0;
    float pitch = 1;
    float pan = 0;  // the sine of the angle from straight ahead, positive to the right
    bool loop = false;
};

/// The voices that sound on an open device.
///
/// A clip is synthesised on a thread of its own the first time it is played, and its voice begins in the first frame
/// that finds it ready. A stopped voice fades out, since cutting a wave short clicks.
class SoundMixer {
public:
    explicit SoundMixer(std::unique_ptr<SoundDevice> device);
    ~SoundMixer();

    /// The voice begins with an `Update`, so whatever is set in the same frame holds from its first sample.
    VoiceId Start(const SoundClip& clip);
    void Set(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    void Update(float realSeconds);
    /// Blocks until every clip that was asked for is ready, and begins their voices.
    void FinishSynthesis();

    SoundDevice& GetDevice() { return *device; }
    int ClipCount() const { return static_cast<int>(buffers.size()); }

private:
    using Handle = unsigned int;

    struct Voice {
        VoiceId id = VoiceId::None;
        std::shared_future<Handle> buffer;
        Handle source = 0;  // none until it has begun
        VoiceSettings wanted;
        VoiceSettings applied;
        std::optional<float> fadeLeft;  // seconds, once it is stopped
    };

    Voice* Find(VoiceId id);
    /// Returns false once the voice is over.
    static bool Advance(Voice& voice, float realSeconds);
    static bool Begin(Voice& voice);
    static void Apply(Voice& voice, const VoiceSettings& settings);

    std::unique_ptr<SoundDevice> device;
    std::map<Identity, std::shared_future<Handle>> buffers;
    std::vector<Voice> voices;
    std::uint64_t started = 0;
};

}  // namespace nightjar
