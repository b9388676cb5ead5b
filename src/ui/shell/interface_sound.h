#pragma once

#include "services/audio/audio_pack.h"

namespace nightjar {

/// Plays a sound of the interface where the hero stands, so that it is always heard equally well.
void PlayInterfaceSound(AudioPlace place);

}  // namespace nightjar
