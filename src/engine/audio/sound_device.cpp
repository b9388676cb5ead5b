/*
 * Opens an OpenAL output, either the default device or a loopback that renders into memory, and
 * controls its volume and pausing. `Open` stores each handle as soon as it has it, so that on a
 * later failure the destructor releases what was obtained. A real device is paused through the
 * library, while for a loopback the flag is kept and `Render` obeys it.
 */
#include "engine/audio/sound_device.h"

#include "engine/audio/synth/sound_plan.h"
#include "engine/base/fault.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace nightjar {
namespace {

/// The sound library, and the system's below it, write their own complaints about a device they cannot open straight
/// to the standard error. The game says it once, in its own words, so they are sent nowhere while a device is opened.
class QuietErrors {
public:
    QuietErrors() : saved(dup(STDERR_FILENO))
    {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && sink >= 0) {
            // Flushed before the switch, so that text already buffered still reaches the real
            // standard error.
            std::fflush(stderr);
            dup2(sink, STDERR_FILENO);
        }
        if (sink >= 0) {
            // `dup2` has made a second descriptor for the sink, so this one is no longer needed.
            close(sink);
        }
    }
    ~QuietErrors()
    {
        if (saved >= 0) {
            // Flushed while still redirected, so that complaints left in the buffer do not appear
            // after all.
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }
    // A copy would restore and close the same descriptor twice.
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved;
};

std::vector<ALCint> ContextAttributes(bool loopback)
{
    // Head-related filtering would colour the sounds differently with and without headphones.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback has no hardware to take a format from. These values must match `Render`, which
    // expects two floats a frame at `kSampleRate`.
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate});
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
        attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // The library reads pairs until it meets a zero.
    attributes.push_back(0);
    return attributes;
}

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(SoundOutput output)
{
    if (output == SoundOutput::None) {
        return nullptr;
    }
    auto opened = std::make_unique<SoundDevice>();
    opened->loopback = output == SoundOutput::Loopback;
    // These are references into `handles`, so assigning to them hands ownership to `opened`.
    auto& [device, context] = *opened->handles;
    {
        const QuietErrors quiet;
        device = opened->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device) {
            return nullptr;
        }
        context = alcCreateContext(device, ContextAttributes(opened->loopback).data());
    }
    if (!context || !alcMakeContextCurrent(context)) {
        return nullptr;
    }
    // Turns off the library's own fading with distance. It acts on the current context, so it must
    // follow the call that makes ours current.
    alDistanceModel(AL_NONE);
    return opened;
}

SoundDevice::SoundDevice() : handles(std::make_unique<Handles>()) {}

SoundDevice::~SoundDevice()
{
    if (handles->context) {
        // A context must not be current when it is destroyed, and must be gone before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles->context);
    }
    if (handles->device) {
        alcCloseDevice(handles->device);
    }
}

void SoundDevice::SetVolume(float volume)
{
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::SetPaused(bool value)
{
    paused = value;
    if (loopback) {
        return;
    }
    if (paused) {
        alcDevicePauseSOFT(handles->device);
    } else {
        alcDeviceResumeSOFT(handles->device);
    }
}

std::vector<float> SoundDevice::Render(float seconds)
{
    if (!loopback) {
        throw Fault("only the loopback output can be rendered");
    }
    const std::size_t frames = SecondsToSamples(seconds);
    std::vector<float> samples(2 * frames);
    // The samples start at zero, so a paused output gives silence of the full length and its
    // sounds do not move on.
    if (!paused) {
        alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(frames));
    }
    return samples;
}

}  // namespace nightjar
