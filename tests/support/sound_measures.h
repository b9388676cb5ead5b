#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/synth/synthesis.h"

#include <cmath>

namespace nightjar {

/// One channel of interleaved samples.
inline std::vector<float> ChannelOf(std::span<const float> samples, int channel, int channels = 2)
{
    std::vector<float> result;
    for (auto i = static_cast<std::size_t>(channel); i < samples.size(); i += channels) {
        result.push_back(samples[i]);
    }
    return result;
}

/// One channel of a clip, from -1 to 1.
inline std::vector<float> SamplesOf(const SoundClip& clip, int channel = 0)
{
    const SoundSamples sound = Synthesise(clip.MakePlan());
    std::vector<float> samples;
    for (const std::int16_t value : sound.values) {
        samples.push_back(static_cast<float>(value) / 32768);
    }
    return ChannelOf(samples, channel, sound.channels);
}

inline float PeakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The largest step from one sample to the next; a click stands out as one.
inline float SteepestStepOf(std::span<const float> samples)
{
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    return steepest;
}

}  // namespace nightjar
