/*
 * Looks up game modes by type and passes the level's start, its win and each frame on to the
 * active one. Until a mode is chosen those calls do nothing, while asking for the active type is a
 * fault.
 */
#include "levels/modes/game_mode_controller.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(GameModeController);

void GameModeController::Describe(Type<GameModeController>& type)
{
    type.Field("gameModes", &GameModeController::gameModes).Required();
}

Ref<GameMode> GameModeController::GetMode(GameModeType type) const
{
    // The first match is taken, so a second mode of the same type would not be reached.
    const auto found = std::ranges::find(gameModes, type, &GameMode::GetGameModeType);
    if (found == gameModes.end()) {
        throw Fault(fmt::format("No such type ({}) at gameModes", NameOf(type)));
    }
    // The list keeps ownership through its `unique_ptr`.
    return found->get();
}

GameModeType GameModeController::GetActiveModeType() const
{
    if (!active) {
        throw Fault("No active currently");
    }
    return active->GetGameModeType();
}

void GameModeController::StartLevel()
{
    if (active) {
        active->OnStartLevel();
    }
}

void GameModeController::WinLevel()
{
    if (active) {
        active->WinLevel();
    }
}

void GameModeController::OnFrame()
{
    if (active) {
        active->Update(Time::Delta());
    }
}

}  // namespace nightjar
