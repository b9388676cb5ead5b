#pragma once

#include "engine/audio/synth/sweep.h"
#include "engine/content/described.h"

namespace nightjar {

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

/// A slow sine that moves a layer's pitch or its level.
struct SoundWobble {
    static void Describe(Type<SoundWobble>& type);

    float rate = 0;   // hertz
    float depth = 0;  // semitones of pitch, or the share of the level that is taken away
};

/// A second sine that bends the oscillator's phase and fades with the layer. Whole ratios sound like reeds and
/// keys, all others like bells and steel.
struct SoundOvertone {
    static void Describe(Type<SoundOvertone>& type);

    float ratio = 1;
    float depth = 0;  // radians
};

/// One strand of a sound: an oscillator, filtered, under an envelope that starts and ends in silence, and struck once
/// or several times. Times are in seconds. docs/sound.md explains each field.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    /// Of one strike.
    float Duration() const { return attack + hold + decay; }
    int StrikeCount() const { return notes.empty() ? repeat : static_cast<int>(notes.size()); }
    /// When the last strike is sure to be over.
    float End() const { return at + every * static_cast<float>(StrikeCount() - 1) + scatter + Duration(); }

    Waveform wave = Waveform::Sine;
    Sweep pitch{{kConcertPitch}};
    std::optional<float> glide;
    float detune = 0;  // cents
    SoundOvertone overtone;
    SoundWobble vibrato;
    float drive = 0;

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;

    float gain = 1;
    float attack = 0.003f;
    float hold = 0;
    float decay = 0.1f;
    float curve = 3;
    SoundWobble tremolo;
    float pan = 0;

    float at = 0;
    int repeat = 1;
    std::vector<float> notes;  // semitones
    float every = 0;
    float fade = 1;
    float scatter = 0;
    float spread = 0;  // semitones

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar
