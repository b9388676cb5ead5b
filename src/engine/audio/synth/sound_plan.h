#pragma once

#include "engine/audio/synth/sound_layer.h"
#include "engine/math/scalar.h"

#include <cstdint>
#include <span>

namespace nightjar {

inline constexpr int kSampleRate = 44100;

inline std::size_t SecondsToSamples(float seconds)
{
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * kSampleRate)));
}

/// The reverberation round a sound.
struct SoundRoom {
    static void Describe(Type<SoundRoom>& type);

    /// How long it is heard after a sound that has itself died away.
    float Tail() const { return amount > 0 ? decay / 2 : 0; }

    float amount = 0;
    float decay = 0.25f;  // seconds, to a thousandth of its level
};

/// All that decides the samples of one strike of a layer, so that equal strikes are synthesised once.
struct StrikeShape {
    auto operator<=>(const StrikeShape&) const = default;

    std::size_t layer = 0;
    float semitones = 0;
    float heldFor = kInfinity;  // seconds, after which it is damped
    std::uint64_t noiseSeed = 0;
};

struct SoundStrike {
    StrikeShape shape;
    float time = 0;
    float gain = 1;
};

/// What recipes and scores both come down to: layers and the moments at which they are struck. It is a plain value
/// that refers to no asset, so another thread can synthesise it.
struct SoundPlan {
    /// A run of `layers`.
    struct Group {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// One playing of a group.
    struct Cue {
        float time = 0;
        float semitones = 0;
        float gain = 1;
        float heldFor = kInfinity;
        int seed = 0;
    };

    Group AddLayers(std::span<const SoundLayer> added);
    /// Adds every strike of the group's layers, with their repeats.
    void Play(Group group, const Cue& cue);

    std::vector<SoundLayer> layers;
    std::vector<SoundStrike> strikes;
    SoundRoom room;
    float length = 0;    // seconds
    float loudness = 0;  // decibels
    int channels = 1;
    bool loops = false;  // what rings past the end is heard at the start
};

}  // namespace nightjar
