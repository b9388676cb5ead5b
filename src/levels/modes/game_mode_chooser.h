#pragma once

#include "levels/modes/game_mode_type.h"

namespace nightjar {

class LevelManager;

/// Decides by which rules a level is played.
class GameModeChooser {
public:
    /// The level's own override comes first, and the pack's default last.
    static GameModeType ChooseMode(LevelManager& levelManager);
};

}  // namespace nightjar
