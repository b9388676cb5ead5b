/*
 * Ends a contract by tying level completion to its screen's closing before the screen appears, so
 * that closing it raises `EventCompleteLevel`.
 */
#include "levels/modes/game_mode.h"

#include "engine/content/type.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"

namespace nightjar {

void GameMode::Describe(Type<GameMode>& type)
{
    type.Field("gameModeType", &GameMode::gameModeType).Required();
}

void GameMode::EndContract(UINewBossKillScreen& contractScreen)
{
    contractScreen.EventClose.Add(this, &GameMode::RaiseCompleteLevel);
    contractScreen.Appear(false);
}

}  // namespace nightjar
