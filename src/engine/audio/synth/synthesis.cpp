/*
 * Turns a sound plan into interleaved 16-bit samples. Synthesise mixes the strikes into one buffer
 * per channel, gives each channel its reverb and removes its rumble, then folds the tail of a loop
 * back onto its start or fades the end of a single sound. The gain is worked out last, from the
 * finished channels, so a step that alters the sound belongs before GainFor.
 */
#include "engine/audio/synth/synthesis.h"

#include "engine/audio/synth/reverb.h"
#include "engine/audio/synth/sound_filter.h"
#include "engine/audio/synth/strike_synthesis.h"

#include <map>

namespace nightjar {
namespace {

using Channel = std::vector<float>;

constexpr float kHighestPeak = 0.89f;      // -1 dB, as room for resampling
constexpr float kLowestKept = 25;          // hertz
constexpr float kLowestHeard = 150;        // hertz; small speakers give little below it
constexpr float kLoudnessWindow = 0.1f;    // seconds
constexpr float kClosingFade = 0.005f;     // seconds
constexpr float kFilterSettleTime = 0.1f;  // seconds

/// A loop is first made as a single pass that rings out.
float RingOutTime(const SoundPlan& plan)
{
    float end = plan.length;
    for (const SoundStrike& strike : plan.strikes) {
        end = std::max(end, strike.time + plan.layers[strike.shape.layer].Duration());
    }
    // Reverb and the rumble filter sound on after the last strike. Cutting them short would leave
    // a step where the folded tail ends.
    return end + plan.room.decay + kFilterSettleTime;
}

float PanGain(float pan, int channel, int channels)
{
    // The squares of the two gains add up to 2 for any pan from -1 to 1, which keeps the power
    // even. A pan of 0.5 gives about 0.71 and 1.22; outside that range a root would be of a
    // negative number.
    return channels == 1 ? 1 : std::sqrt(channel == 0 ? 1 - pan : 1 + pan);
}

std::vector<Channel> MixStrikes(const SoundPlan& plan)
{
    std::vector<Channel> channels(plan.channels);
    for (Channel& channel : channels) {
        channel.resize(SecondsToSamples(plan.loops ? RingOutTime(plan) : plan.length));
    }
    // Strikes of equal shape differ in time and gain alone, so each shape is synthesised once and
    // added wherever it is struck.
    std::map<StrikeShape, std::vector<const SoundStrike*>> byShape;
    for (const SoundStrike& strike : plan.strikes) {
        byShape[strike.shape].push_back(&strike);
    }
    for (const auto& [shape, strikes] : byShape) {
        const SoundLayer& layer = plan.layers[shape.layer];
        const std::vector<float> samples = SynthesiseStrike(layer, shape);
        for (const SoundStrike* strike : strikes) {
            const std::size_t start = SecondsToSamples(strike->time);
            for (int index = 0; index < plan.channels; ++index) {
                Channel& channel = channels[index];
                const float gain = strike->gain * PanGain(layer.pan, index, plan.channels);
                for (std::size_t i = 0; i < samples.size() && start + i < channel.size(); ++i) {
                    channel[start + i] += samples[i] * gain;
                }
            }
        }
    }
    return channels;
}

void RemoveRumble(Channel& channel)
{
    SoundFilter filter;
    filter.Tune(kLowestKept);
    for (float& sample : channel) {
        sample = filter.Next(sample).high;
    }
}

void WrapTail(Channel& channel, std::size_t length)
{
    for (std::size_t i = length; i < channel.size(); ++i) {
        // The remainder lets a tail longer than the loop go round several times: with a length of
        // 100, sample 250 lands on 50. The length must not be zero.
        channel[i % length] += channel[i];
    }
    channel.resize(length);
}

void FadeEnd(Channel& channel)
{
    const std::size_t count = std::min(SecondsToSamples(kClosingFade), channel.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the last sample, which becomes 0. With a count of 4, the final four are
        // scaled by 0.75, 0.5, 0.25 and 0.
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

/// The root mean square of the loudest moment, without the deep bass: roughly what the ear goes by.
float LoudestLevel(const Channel& channel)
{
    SoundFilter ear;
    ear.Tune(kLowestHeard);
    std::vector<float> window(SecondsToSamples(kLoudnessWindow));
    std::size_t place = 0;
    double energy = 0;
    double most = 0;
    for (const float sample : channel) {
        const float heard = ear.Next(sample).high;
        // The window is a ring: the oldest square leaves the sum as the newest enters, which saves
        // adding up the whole window for each sample.
        energy -= window[place];
        window[place] = heard * heard;
        energy += window[place];
        most = std::max(most, energy);
        place = place + 1 == window.size() ? 0 : place + 1;
    }
    // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
    // than a held tone of the same height.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window.size())));
}

float GainFor(const std::vector<Channel>& channels, float loudness)
{
    float level = 0;
    float peak = 0;
    for (const Channel& channel : channels) {
        level = std::max(level, LoudestLevel(channel));
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    constexpr float kSilence = 1e-6f;
    // Loudness is in decibels: -20 asks for a level of 0.1, so a measured 0.2 wants a gain of 0.5.
    // If the peak is 2, the limit of 0.89 / 2 = 0.445 wins. Near silence the gain is 0, as the
    // divisions would blow up. One gain serves the channels together and so keeps their balance.
    return peak < kSilence ? 0 : std::min(std::pow(10.0f, loudness / 20) / level, kHighestPeak / peak);
}

SoundSamples Interleave(const std::vector<Channel>& channels, float gain)
{
    SoundSamples result{.channels = static_cast<int>(channels.size())};
    result.values.reserve(channels.front().size() * channels.size());
    // GainFor holds peaks to 0.89 of full scale, about 29163, so the cast to 16 bits has room.
    const float scale = gain * std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Channel& channel : channels) {
            result.values.push_back(static_cast<std::int16_t>(std::lrint(channel[i] * scale)));
        }
    }
    return result;
}

}  // namespace

SoundSamples Synthesise(const SoundPlan& plan)
{
    const std::size_t length = SecondsToSamples(plan.length);
    // Returning here also spares WrapTail a remainder by zero.
    if (length == 0) {
        return {.channels = plan.channels};
    }
    std::vector<Channel> channels = MixStrikes(plan);
    for (int index = 0; index < plan.channels; ++index) {
        Channel& channel = channels[index];
        // Reverb and filter must run before WrapTail, so that their tails are folded in too and
        // the loop starts as if it had already been playing.
        AddReverb(channel, plan.room, index);
        RemoveRumble(channel);
        if (plan.loops) {
            WrapTail(channel, length);
        } else {
            FadeEnd(channel);
        }
    }
    return Interleave(channels, GainFor(channels, plan.loudness));
}

}  // namespace nightjar
