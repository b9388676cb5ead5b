// `music`: whether the music is playing, as the sound setting and the debug panel switch it.

#include "engine/scene/scenes.h"
#include "playtest/vocabulary.h"
#include "services/audio/audio_emitter.h"

namespace nightjar::playtest {
namespace {

Condition MusicIsPlaying(Driver&, Words&)
{
    return []() -> Finding {
        for (const Ref<AudioEmitter>& emitter : Scenes::FindAll<AudioEmitter>(Inactive::Include)) {
            if (emitter->MyPlace() == AudioPlace::Music && emitter->IsPlaying()) {
                return {true, "the music plays"};
            }
        }
        return {false, "no emitter plays the music"};
    };
}

const Conditions kConditions{{"music", MusicIsPlaying}};

}  // namespace
}  // namespace nightjar::playtest
