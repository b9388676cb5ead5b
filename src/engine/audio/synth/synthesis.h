#pragma once

#include "engine/audio/synth/sound_plan.h"

namespace nightjar {

/// Finished sound at `kSampleRate`, with its channels interleaved.
struct SoundSamples {
    int channels = 1;
    std::vector<std::int16_t> values;
};

/// Gives the same samples every time, and may run on any thread. The result has the plan's length and loudness,
/// unless that would clip: then it is quieter.
SoundSamples Synthesise(const SoundPlan& plan);

}  // namespace nightjar
