#pragma once

#include "engine/audio/synth/sound_plan.h"

#include <cmath>

namespace nightjar {

/// A two-pole state-variable filter, which stays stable however fast its cut-off moves.
class SoundFilter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    /// A resonance of 0.7 is flat; more rings at the cut-off.
    void Tune(float hertz, float resonance = 0.7f)
    {
        constexpr float kHighestCutoff = 0.45f * kSampleRate;
        rate = std::tan(kPi * std::min(hertz, kHighestCutoff) / kSampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + rate * (rate + damping));
    }

    Bands Next(float input)
    {
        // Through a silence the states would sink into denormal numbers, which are many times slower.
        constexpr float kFloor = 1e-15f;
        const float high = (input + kFloor - (rate + damping) * bandState - lowState) * scale;
        const float band = rate * high + bandState;
        const float low = rate * band + lowState;
        bandState = rate * high + band;
        lowState = rate * band + low;
        return {low, band * damping, high};
    }

private:
    float rate = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace nightjar
