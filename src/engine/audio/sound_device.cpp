#include "engine/audio/sound_device.h"

#include "engine/audio/synth/sound_plan.h"
#include "engine/base/fault.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace nightjar {
namespace {

std::vector<ALCint> ContextAttributes(bool loopback)
{
    // Head-related filtering would colour the sounds differently with and without headphones.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate});
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
        attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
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
    auto& [device, context] = *opened->handles;
    device = opened->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    context = alcCreateContext(device, ContextAttributes(opened->loopback).data());
    if (!context || !alcMakeContextCurrent(context)) {
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    return opened;
}

SoundDevice::SoundDevice() : handles(std::make_unique<Handles>()) {}

SoundDevice::~SoundDevice()
{
    if (handles->context) {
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
    if (!paused) {
        alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(frames));
    }
    return samples;
}

}  // namespace nightjar
