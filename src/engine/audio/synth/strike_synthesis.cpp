/*
 * Renders one strike of a layer into mono samples. SynthesiseStrike steps through time in blocks
 * of 16 samples: for each block it takes the envelope at the block's end, retunes the SignalChain
 * for that moment, then draws samples while the level moves in a straight line to its target.
 * TuneTo has to run before Next, because the oscillator's step is zero until then. Noise is
 * rescaled at the end, since its gain depends on the energy of the whole strike.
 */
#include "engine/audio/synth/strike_synthesis.h"

#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/sound_filter.h"

namespace nightjar {
namespace {

/// Sweeps, wobbles and the envelope are worked out once for this many samples.
constexpr std::size_t kBlockSize = 16;
constexpr float kDampingTime = 0.09f;  // seconds
// Kept just under half a cycle per sample, the highest frequency that sampled sound can hold;
// beyond it a pitch folds back down.
constexpr float kHighestStep = 0.45f;  // cycles per sample

// The factors are multiplied, so one of them at zero silences the strike. With a decay of 0.2 s
// and a curve of 2, the fall 0.1 s before the end is 0.5 squared, or 0.25.
float EnvelopeAt(const SoundLayer& layer, float heldFor, float time)
{
    const float rise = SmoothStep(0, 1, time / layer.attack);
    const float fall = std::pow(Clamp01((layer.Duration() - time) / layer.decay), layer.curve);
    const float damping = SmoothStep(1, 0, (time - heldFor) / kDampingTime);
    // The quarter turn back starts the sine at its lowest, so a strike begins undimmed and dips to
    // 1 - depth half a cycle later.
    const float tremolo = 1 - layer.tremolo.depth * (0.5f + 0.5f * SineOfTurns(layer.tremolo.rate * time - 0.25f));
    return rise * fall * damping * tremolo;
}

/// A layer's oscillators and filters while they sound.
class SignalChain {
public:
    SignalChain(const SoundLayer& layer, const StrikeShape& shape)
        : layer(layer),
          transposition(SemitonesToRatio(shape.semitones)),
          twinRatio(SemitonesToRatio(layer.detune / 100)),
          oscillator(layer.wave, shape.noiseSeed),
          twin(layer.wave, ~shape.noiseSeed)
    {}

    void TuneTo(float time)
    {
        // Without a glide the sweeps stretch over the whole layer. With one they arrive early, and
        // Sweep::At holds their last point.
        const float share = time / layer.glide.value_or(layer.Duration());
        const float vibrato = SemitonesToRatio(layer.vibrato.depth * SineOfTurns(layer.vibrato.rate * time));
        step = std::min(layer.pitch.At(share) * transposition * vibrato / kSampleRate, kHighestStep);
        Tune(lowpass, layer.lowpass, share);
        Tune(highpass, layer.highpass, share);
        Tune(bandpass, layer.bandpass, share);
        Tune(noiseBandpass, layer.bandpass, share);
    }

    float Next(float level)
    {
        float value = Oscillate(level);
        if (layer.drive > 0) {
            // Drive comes before the final level, so the envelope does not weaken it. With a drive
            // of 3, a value of 0.5 becomes tanh(2), about 0.96.
            value = std::tanh(value * (1 + layer.drive));
        }
        if (layer.bandpass.IsSet()) {
            value = bandpass.Next(value).band;
            if (layer.wave == Waveform::Noise) {
                value = noiseBandpass.Next(value).band;
            }
        }
        if (layer.highpass.IsSet()) {
            value = highpass.Next(value).high;
        }
        if (layer.lowpass.IsSet()) {
            value = lowpass.Next(value).low;
        }
        return value * level;
    }

private:
    /// Filters follow the transposition, so that a sound keeps its colour from note to note and noise has a pitch.
    void Tune(SoundFilter& filter, const Sweep& cutoff, float share) const
    {
        if (cutoff.IsSet()) {
            filter.Tune(cutoff.At(share) * transposition, layer.resonance);
        }
    }

    float Oscillate(float level)
    {
        float bend = 0;
        if (layer.overtone.depth != 0) {
            // Dividing by 2 pi turns a depth in radians into turns, the unit of the step. The
            // level is a factor here too, so the overtone weakens as the strike fades.
            bend = modulator.Next(step * layer.overtone.ratio) * level * layer.overtone.depth / (2 * kPi);
        }
        const float value = oscillator.Next(step, bend);
        // The weights add up to 1, so a twin does not raise the peak. A detune of 10 is a tenth of
        // a semitone: 440 Hz against about 442.5.
        return layer.detune == 0 ? value : 0.6f * value + 0.4f * twin.Next(step * twinRatio, bend);
    }

    const SoundLayer& layer;
    float transposition;
    float twinRatio;
    float step = 0;
    Oscillator oscillator;
    Oscillator twin;
    Oscillator modulator{Waveform::Sine, 0};
    SoundFilter lowpass;
    SoundFilter highpass;
    SoundFilter bandpass;
    SoundFilter noiseBandpass;  // one band alone lets through too much hiss
};

/// A filter leaves little of white noise. Making that up lets one gain mean about the same on every layer.
void MatchNoiseToSine(std::span<float> samples, double envelopeEnergy)
{
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    constexpr double kWantedPower = 0.25;  // half a sine's, since noise peaks higher
    // With an envelope energy of 1000 and a measured energy of 10, the gain is the root of 250 /
    // 10, which is 5. Silent input gets 0 instead of a division by zero.
    const float gain = energy > 0 ? static_cast<float>(std::sqrt(kWantedPower * envelopeEnergy / energy)) : 0;
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace

std::vector<float> SynthesiseStrike(const SoundLayer& layer, const StrikeShape& shape)
{
    // Damping has silenced the strike by heldFor + kDampingTime, so nothing is rendered after
    // that. The division rounds down: 1000 samples become 62 blocks, or 992 samples, and less than
    // one block gives an empty result.
    const std::size_t blocks = SecondsToSamples(std::min(layer.Duration(), shape.heldFor + kDampingTime)) / kBlockSize;
    std::vector<float> samples;
    samples.reserve(blocks * kBlockSize);

    SignalChain chain(layer, shape);
    float level = 0;
    double envelopeEnergy = 0;
    for (std::size_t block = 1; block <= blocks; ++block) {
        const float time = static_cast<float>(block * kBlockSize) / kSampleRate;
        // The last block heads for zero whatever the envelope says, as rounding down to whole
        // blocks can stop short of the envelope's own end.
        const float target = block == blocks ? 0 : EnvelopeAt(layer, shape.heldFor, time);
        const float slope = (target - level) / kBlockSize;
        chain.TuneTo(time);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            samples.push_back(chain.Next(level));
            envelopeEnergy += level * level;
            level += slope;
        }
    }
    if (layer.wave == Waveform::Noise) {
        MatchNoiseToSine(samples, envelopeEnergy);
    }
    return samples;
}

}  // namespace nightjar
