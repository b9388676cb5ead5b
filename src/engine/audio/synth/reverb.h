#pragma once

#include "engine/audio/synth/sound_plan.h"

namespace nightjar {

/// Adds the room's reverberation to one channel, in place. Each `channel` gets echoes of its own, which gives width.
void AddReverb(std::span<float> samples, const SoundRoom& room, int channel);

}  // namespace nightjar
