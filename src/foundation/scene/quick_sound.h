#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace nightjar::inline Zantric::Helper {

/// Plays a clip at the main camera, on an object of its own that is destroyed when the clip is over.
Ref<Object> PlaySound(Ref<SoundClip> clip, float volume = 1);
void StopSound(Object& sound);

}  // namespace nightjar::inline Zantric::Helper
