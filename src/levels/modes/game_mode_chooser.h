#pragma once

#include "levels/modes/game_mode_type.h"

namespace nightjar {

class BossFightController;
class LevelManager;

/// Decides by which rules a level is played.
class GameModeChooser {
public:
    /// The level's own override comes first, then a boss in the scene, and the pack's default last. The controller is
    /// none in a level without one.
    static GameModeType ChooseMode(Ref<BossFightController> bossFightController, LevelManager& levelManager);
};

}  // namespace nightjar
