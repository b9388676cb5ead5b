/*
 * Gives interface sounds a position in the world, taken from the hero at the moment of the call.
 */
#include "ui/shell/interface_sound.h"

#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

void PlayInterfaceSound(AudioPlace place)
{
    const Ref<Character> hero = GameConnector::Player();
    // Without a hero, the sound is played at a default `Vec3`.
    AudioManager::PlayAtPosition(place, hero ? hero->GetTransform().Position() : Vec3());
}

}  // namespace nightjar
