#pragma once

#include "engine/content/codec.h"

namespace nightjar {

/// The pitch of A4, from which notes are counted in semitones.
inline constexpr float kConcertPitch = 440;

/// Semitones above A4 for a name such as "C#3" or "Bb5".
std::optional<int> ParseNote(std::string_view name);

float SemitonesToRatio(float semitones);

/// A frequency that may glide through evenly spaced points, at an even musical pace between them.
///
/// Content writes hertz, a note's name, or a list of those.
struct Sweep {
    bool IsSet() const { return !hertz.empty(); }
    /// `share` runs from 0 to 1; beyond that the last point holds.
    float At(float share) const;

    std::vector<float> hertz;
};

NIGHTJAR_DECLARE_CODEC(Sweep);

}  // namespace nightjar
