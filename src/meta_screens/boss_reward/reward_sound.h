#pragma once

#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

/// The reward screens sound where the hero stands, or at the origin when he is gone.
inline void PlayRewardSound(AudioPlace place)
{
    const Ref<Character> player = GameConnector::Player();
    AudioManager::PlayAtPosition(place, player ? player->GetTransform().Position() : Vec3(0));
}

}  // namespace nightjar
