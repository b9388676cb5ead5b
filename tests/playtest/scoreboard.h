#pragma once

#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace nightjar {
class PlayerStatsHandler;
}

namespace nightjar::playtest {

/// Follows the flow of each level that loads, to know what the player has achieved.
class Scoreboard : public Tracked {
public:
    Scoreboard();

    int levelsWon = 0;
    int deaths = 0;        // levels failed by the hero's death
    int falls = 0;         // times the hero went down, also those that a second life undid
    bool playing = false;  // from the start of play until the exit or a failure
    /// Frames from the start of the latest level's play to its end, or so far while it goes on.
    int PlayFrames() const;

private:
    void Follow();
    void FollowHero();

    Ref<PlayerStatsHandler> hero;
    int playStart = 0;
    int playEnd = 0;
};

}  // namespace nightjar::playtest
