#include "engine/audio/synth/reverb.h"

#include "engine/audio/synth/sound_filter.h"

#include <array>

namespace nightjar {
namespace {

// In samples. They are primes, so that the echoes seldom fall together.
constexpr std::array<std::size_t, 6> kWallDelays{743, 941, 1087, 1283, 1451, 1637};
constexpr std::array<std::size_t, 3> kDiffuserDelays{89, 227, 419};
constexpr std::size_t kChannelOffset = 30;

constexpr float kLowestEcho = 220;     // hertz; bass stays dry, or it turns to mud
constexpr float kWallSoftness = 0.4f;  // how much treble a bounce loses
constexpr float kDiffusion = 0.6f;

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples(length) {}

    float Oldest() const { return samples[place]; }

    void Push(float sample)
    {
        samples[place] = sample;
        place = place + 1 == samples.size() ? 0 : place + 1;
    }

private:
    std::vector<float> samples;
    std::size_t place = 0;
};

/// Sound bouncing between two walls.
struct WallPair {
    float Next(float input)
    {
        // The offset keeps a dying echo out of the denormal numbers, which are many times slower.
        softened = LerpUnclamped(line.Oldest(), softened, kWallSoftness) + 1e-15f;
        line.Push(input + softened * feedback);
        return softened;
    }

    DelayLine line;
    float feedback = 0;
    float softened = 0;
};

float Diffuse(DelayLine& line, float input)
{
    const float delayed = line.Oldest();
    const float fed = input + kDiffusion * delayed;
    line.Push(fed);
    return delayed - kDiffusion * fed;
}

}  // namespace

void AddReverb(std::span<float> samples, const SoundRoom& room, int channel)
{
    if (room.amount <= 0) {
        return;
    }
    const std::size_t offset = kChannelOffset * static_cast<std::size_t>(channel);
    std::vector<WallPair> walls;
    for (const std::size_t delay : kWallDelays) {
        const float bounces = room.decay * kSampleRate / static_cast<float>(delay + offset);
        walls.push_back({DelayLine(delay + offset), std::pow(0.001f, 1 / bounces)});
    }
    std::vector<DelayLine> diffusers;
    diffusers.reserve(kDiffuserDelays.size());
    for (const std::size_t delay : kDiffuserDelays) {
        diffusers.emplace_back(delay + offset);
    }
    SoundFilter bassCut;
    bassCut.Tune(kLowestEcho);

    const float gain = room.amount / std::sqrt(static_cast<float>(walls.size()));
    for (float& sample : samples) {
        const float input = bassCut.Next(sample).high;
        float echo = 0;
        for (WallPair& wall : walls) {
            echo += wall.Next(input);
        }
        for (DelayLine& diffuser : diffusers) {
            echo = Diffuse(diffuser, echo);
        }
        sample += echo * gain;
    }
}

}  // namespace nightjar
