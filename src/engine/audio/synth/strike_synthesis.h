#pragma once

#include "engine/audio/synth/sound_plan.h"

namespace nightjar {

/// The samples of one strike of `layer`, before its gain. The first and the last are silent.
std::vector<float> SynthesiseStrike(const SoundLayer& layer, const StrikeShape& shape);

}  // namespace nightjar
