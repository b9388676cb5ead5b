#pragma once

#include "engine/audio/sound_output.h"

#include <memory>
#include <vector>

namespace nightjar {

/// An open OpenAL device with its context, which is the current one for as long as this lives. A limiter keeps the
/// sum of all voices from clipping.
class SoundDevice {
public:
    /// Null when there is no such output to be had.
    static std::unique_ptr<SoundDevice> Open(SoundOutput output);

    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void SetVolume(float volume);
    /// Every voice holds its place meanwhile.
    void SetPaused(bool value);
    /// The next stretch of a loopback device's mix, left and right interleaved. A fault on any other.
    std::vector<float> Render(float seconds);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    bool loopback = false;
    bool paused = false;
};

}  // namespace nightjar
