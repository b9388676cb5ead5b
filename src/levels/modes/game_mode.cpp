#include "levels/modes/game_mode.h"

#include "engine/content/type.h"

namespace nightjar {

void GameMode::Describe(Type<GameMode>& type)
{
    type.Field("gameModeType", &GameMode::gameModeType).Required();
}

}  // namespace nightjar
