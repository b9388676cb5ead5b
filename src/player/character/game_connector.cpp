/*
 * Finds the hero in the scene and keeps references to his components, so that the static getters
 * need no search of their own. Init runs on waking, or earlier if a getter asks first through
 * Current. The controls are the exception: they come from an authored field, not from the hero.
 */
#include "player/character/game_connector.h"

#include "engine/scene/scenes.h"
#include "levels/set_pieces/key_on_character.h"
#include "player/character/attacker_module.h"
#include "player/character/character.h"
#include "player/character/player_target_unit.h"
#include "player/health/character_modifiers_module.h"
#include "player/health/player_stats_handler.h"
#include "player/input/player_controls2.h"
#include "player/visuals/character_visual_disabler.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(GameConnector);

void GameConnector::Describe(Type<GameConnector>& type)
{
    type.Field("_playerControls", &GameConnector::_playerControls).Required();
}

void GameConnector::Init()
{
    _player = Scenes::Find<Character>();
    // Without a hero the connector still registers itself below, so the getters do not search
    // again and the controls remain within reach.
    if (_player) {
        _playerUnit = _player->Get<PlayerTargetUnit>();
        _playerAttacker = _player->Get<AttackerModule>();
        _playerStats = _player->Get<PlayerStatsHandler>();
        _playerKeyOnChar = _player->Get<KeyOnCharacter>();
        _playerModifiers = _player->Get<CharacterModifiersModule>();
        _playerSkinHost = _player->Get<PlayerSkinHost>();
        _playerVisualDisabler = _player->GetInChildren<CharacterVisualDisabler>();
    }
    instance = this;
}

Ref<GameConnector> GameConnector::Current()
{
    // Where no connector is found `instance` stays empty, and the next call searches again.
    if (!instance) {
        if (const Ref<GameConnector> connector = Scenes::Find<GameConnector>()) {
            connector->Init();
        }
    }
    return instance;
}

}  // namespace nightjar
