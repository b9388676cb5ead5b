#include "levels/modes/game_mode_chooser.h"

#include "levels/progression/level_manager.h"

namespace nightjar {

GameModeType GameModeChooser::ChooseMode(LevelManager& levelManager)
{
    if (const GameModeType own = levelManager.GetLevelGameMode(); own != GameModeType::Default) {
        return own;
    }
    return levelManager.GetDefaultGameMode();
}

}  // namespace nightjar
