#pragma once

#include "engine/prefs/preferences.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

/// A level of three guards with its core scene, before play has begun.
class WatchRoomsTest : public GameTest {
protected:
    WatchRoomsTest()
    {
        Preferences::SetInt("firstEnemyDied", 1);
        playtest::EnterLevel("levels/watch_rooms");
        RunFrames(2);
        victim = Find<EnemyFSM>("Victim");
        finder = Find<EnemyFSM>("Finder");
        neighbour = Find<EnemyFSM>("Neighbour");
    }

    Ref<EnemyFSM> victim;
    Ref<EnemyFSM> finder;
    Ref<EnemyFSM> neighbour;
};

}  // namespace nightjar
