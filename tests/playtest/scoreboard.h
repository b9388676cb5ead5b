#pragma once

#include "engine/base/tracked.h"

namespace nightjar::playtest {

/// Follows the flow of each level that loads, to know what the player has achieved.
class Scoreboard : public Tracked {
public:
    Scoreboard();

    int levelsWon = 0;
    int deaths = 0;
    bool playing = false;  // from the start of play until the exit or a failure

private:
    void Follow();
};

}  // namespace nightjar::playtest
