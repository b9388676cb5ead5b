#pragma once

#include "engine/audio/synth/sound_layer.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

#include <cmath>

namespace nightjar {

/// The sine of an angle given in whole turns.
inline float SineOfTurns(float turns)
{
    return std::sin(2 * kPi * turns);
}

/// Runs through a waveform, sample by sample.
class Oscillator {
public:
    Oscillator(Waveform wave, std::uint64_t noiseSeed) : wave(wave), noise(noiseSeed) {}

    /// `step` is the share of a cycle that one sample takes, and `bend` shifts the phase by a share of a cycle.
    float Next(float step, float bend = 0)
    {
        const float value = ValueAt(bend == 0 ? phase : Wrap(phase + bend), step);
        phase = Wrap(phase + step);
        return value;
    }

private:
    static float Wrap(float turns) { return turns - std::floor(turns); }

    /// Rounds a jump at phase 0 over the samples on either side, which keeps high notes from aliasing.
    static float EdgeCorrection(float at, float step)
    {
        if (at < step) {
            const float left = 1 - at / step;
            return -left * left;
        }
        if (at > 1 - step) {
            const float come = 1 + (at - 1) / step;
            return come * come;
        }
        return 0;
    }

    float ValueAt(float at, float step)
    {
        switch (wave) {
        case Waveform::Sine:
            return SineOfTurns(at);
        case Waveform::Triangle:
            return 1 - 4 * std::abs(Wrap(at + 0.25f) - 0.5f);
        case Waveform::Saw:
            // It falls, which puts it in phase with the other waves: layered on one, it adds and does not cancel.
            return 1 - 2 * at + EdgeCorrection(at, step);
        case Waveform::Square:
            return (at < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(at, step) - EdgeCorrection(Wrap(at + 0.5f), step);
        case Waveform::Noise:
            return noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

    Waveform wave;
    RandomGenerator noise;
    float phase = 0;
};

}  // namespace nightjar
