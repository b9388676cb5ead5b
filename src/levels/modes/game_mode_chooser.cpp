#include "levels/modes/game_mode_chooser.h"

#include "levels/progression/level_manager.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/bosses/boss_fight_controller.h"

namespace nightjar {

GameModeType GameModeChooser::ChooseMode(Ref<BossFightController> bossFightController, LevelManager& levelManager)
{
    if (const GameModeType own = levelManager.GetLevelGameMode(); own != GameModeType::Default) {
        return own;
    }
    // Asking for the boss also keeps him for the intro.
    if (bossFightController && bossFightController->GetBoss()) {
        return GameModeType::Boss;
    }
    return levelManager.GetDefaultGameMode();
}

}  // namespace nightjar
