#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class AttackerModule;
class Character;
class CharacterModifiersModule;
class CharacterVisualDisabler;
class KeyOnCharacter;
class PlayerControls2;
class PlayerSkinHost;
class PlayerStatsHandler;
class PlayerTargetUnit;

/// How the rest of the game reaches the hero and his parts. It finds them once, when it wakes.
///
/// Whoever asks before it has woken makes it look at once.
/// In a scene without a connector, or without a hero, everything reads as none.
class GameConnector : public Component {
public:
    static Ref<Character> Player() { return Read(&GameConnector::_player); }
    static Ref<PlayerStatsHandler> PlayerStats() { return Read(&GameConnector::_playerStats); }
    static Ref<PlayerSkinHost> GetPlayerSkinHost() { return Read(&GameConnector::_playerSkinHost); }
    static Ref<PlayerTargetUnit> PlayerUnit() { return Read(&GameConnector::_playerUnit); }
    static Ref<AttackerModule> PlayerAttacker() { return Read(&GameConnector::_playerAttacker); }
    static Ref<KeyOnCharacter> PlayerKeyOnChar() { return Read(&GameConnector::_playerKeyOnChar); }
    static Ref<PlayerControls2> PlayerControls() { return Read(&GameConnector::_playerControls); }
    static Ref<CharacterModifiersModule> PlayerModifiers() { return Read(&GameConnector::_playerModifiers); }
    static Ref<CharacterVisualDisabler> PlayerVisualDisabler() { return Read(&GameConnector::_playerVisualDisabler); }

    void Init();

    static void Describe(Type<GameConnector>& type);

private:
    void OnWake() override { Init(); }

    static Ref<GameConnector> Current();

    template <class T>
    static Ref<T> Read(Ref<T> GameConnector::* part)
    {
        const Ref<GameConnector> connector = Current();
        return connector ? (*connector).*part : Ref<T>();
    }

    static inline Ref<GameConnector> instance;

    Ref<PlayerControls2> _playerControls;
    Ref<Character> _player;
    Ref<PlayerTargetUnit> _playerUnit;
    Ref<PlayerStatsHandler> _playerStats;
    Ref<AttackerModule> _playerAttacker;
    Ref<KeyOnCharacter> _playerKeyOnChar;
    Ref<CharacterModifiersModule> _playerModifiers;
    Ref<PlayerSkinHost> _playerSkinHost;
    Ref<CharacterVisualDisabler> _playerVisualDisabler;
};

}  // namespace nightjar
