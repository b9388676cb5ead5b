/*
 * Runs one level from start to finish by turning the active game mode's events into calls on the
 * controls, the menu and the statistics, and then into events of its own. Init hooks up the mode
 * and starts its intro; the intro's end leads to StartMainMenu, which reaches StartLevel at once
 * or when the menu closes. After that the mode decides when StartGameplay, EndGameplay,
 * CompleteLevel and FailLevel run. The hero's death arrives separately from the player's stats and
 * meets the mode's own failures in Fail.
 */
#include "levels/flow/level_flow_controller.h"

#include "engine/content/type.h"
#include "levels/modes/game_mode_chooser.h"
#include "levels/modes/game_mode_controller.h"
#include "levels/progression/level_manager.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "publisher/publishers.h"
#include "ui/screens/menu/ui_main_menu.h"
#include "units/bosses/boss_fight_controller.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

/// As the publisher's statistics know it: "1_1" is the tutorial's first level.
std::string StatisticsName()
{
    // Both numbers count from zero, so pack 2, level 4 is reported as "3_5".
    const LevelManager& levels = *LevelManager::Instance();
    return fmt::format("{}_{}", levels.currentPackNumber + 1, levels.currentLevelNumber + 1);
}

}  // namespace

void LevelFlowController::StartFunctions::Describe(Type<StartFunctions>& type)
{
    type.Field("mainMenu", &StartFunctions::mainMenu).Required();
    type.Field("gameModeController", &StartFunctions::gameModeController).Required();
}

Ref<GameMode> LevelFlowController::StartFunctions::ChooseGameMode() const
{
    // The mode is read back from the controller, so it has to be made active before Mode() is
    // called.
    gameModeController->SetActiveMode(
        GameModeChooser::ChooseMode(BossFightController::Instance(), *LevelManager::Instance()));
    return gameModeController->Mode();
}

void LevelFlowController::StartFunctions::ShowMainMenu(const MainMenuParameters& menu,
                                                       std::function<void()> onMainMenuClose) const
{
    mainMenu->EventClosed.Add(gameModeController.Get(), std::move(onMainMenuClose));
    mainMenu->Build(menu.withMenuButtons, menu.withPlayButton);
    mainMenu->Appear2(menu.instantly);
}

NIGHTJAR_CLASS(LevelFlowController);

void LevelFlowController::Describe(Type<LevelFlowController>& type)
{
    type.Field("startFunctions", &LevelFlowController::startFunctions).Required();
    type.Field("controller", &LevelFlowController::controller).Required();
    type.Field("gameplayEnded", &LevelFlowController::gameplayEnded);
    type.Field("failed", &LevelFlowController::failed);
}

void LevelFlowController::Init()
{
    // Raised before the death handler is attached and a mode is chosen: LevelStartFunctions resets
    // an abandoned run here, and the rest of the setup then works on the reset state.
    EventInitStarted.Raise();
    controller.AllowControls();
    GameConnector::PlayerStats()->EventDeath.Add(this, &LevelFlowController::OnPlayerDeath);

    gameMode = startFunctions.ChooseGameMode();
    // All five handlers are in place before Init and StartIntro, so an event raised inside either
    // call is not lost.
    gameMode->EventIntroEnded.Add(this, &LevelFlowController::StartMainMenu);
    gameMode->EventStartGameplay.Add(this, &LevelFlowController::StartGameplay);
    gameMode->EventEndGameplay.Add(this, &LevelFlowController::EndGameplay);
    gameMode->EventCompleteLevel.Add(this, &LevelFlowController::CompleteLevel);
    gameMode->EventFailLevel.Add(this, &LevelFlowController::FailLevel);
    gameMode->Init();
    gameMode->StartIntro();

    EventIntroStarted.Raise();
}

void LevelFlowController::StartMainMenu()
{
    const std::optional<MainMenuParameters> menu = gameMode->GetMainMenuParameters();
    hasMenu = menu.has_value();
    parameters = menu.value_or(MainMenuParameters());
    if (hasMenu && parameters.withPlayButton) {
        controller.StopControlsAndMovement();
    } else if (hasMenu) {
        controller.AllowMovement();
    }

    // A player who took the stick during the intro wants to play, not to see a menu.
    if (!hasMenu || (!parameters.withPlayButton && controller.JoystickAppeared())) {
        StartLevel();
    } else {
        startFunctions.ShowMainMenu(parameters, [this] { StartLevel(); });
    }
}

void LevelFlowController::StartLevel()
{
    gameMode->OnStartLevel();
    EventLevelStarted.Raise();
}

void LevelFlowController::StartGameplay()
{
    controller.AllowMovement();
    EventGameplayStarted.Raise();
    Publishers::B().LevelStart(StatisticsName());
}

void LevelFlowController::EndGameplay()
{
    // Set first, so that a death during or after the calls below no longer counts in
    // OnPlayerDeath.
    gameplayEnded = true;
    Publishers::B().LevelFinish(StatisticsName(), "0");
    ControlsController::EndControls();
    EventGameplayEnded.Raise();
}

void LevelFlowController::OnPlayerDeath()
{
    if (gameplayEnded) {
        return;
    }
    if (GameConnector::PlayerStats()->WillRevive()) {
        EventRevived.Raise();
    } else {
        Fail(true);
    }
}

/// One blast can kill both the last hostage and the hero.
void LevelFlowController::Fail(bool died)
{
    // The exchange sets the flag and yields its old value, so the first reason stands: if the
    // hostage's loss comes first, listeners get false and the hero's death is dropped. The flag is
    // already set while listeners run, so a nested call raises nothing.
    if (!std::exchange(failed, true)) {
        EventLevelFailed.Raise(died);
    }
}

}  // namespace nightjar
