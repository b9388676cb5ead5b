#pragma once

#include "engine/scene/component.h"
#include "levels/flow/controls_controller.h"
#include "levels/modes/game_mode.h"

namespace nightjar {

class GameModeController;
class UIMainMenu;

/// Takes a level through its states and tells everyone: the intro, the main menu, the level's start, play, the end of
/// play, and then completion or failure. The game mode says when each is due; some modes skip the menu, and a shop is
/// completed without any play.
///
/// It begins in its start step, so whoever listens subscribes when waking.
class LevelFlowController : public Component {
public:
    using ControlsController = nightjar::ControlsController;
    /// Whether it was the hero's death.
    using DelegateFailedLevel = Event<bool>;

    class StartFunctions {
    public:
        Ref<GameMode> ChooseGameMode() const;
        void ShowMainMenu(const MainMenuParameters& menu, std::function<void()> onMainMenuClose) const;

        static void Describe(Type<StartFunctions>& type);

    private:
        Ref<UIMainMenu> mainMenu;
        Ref<GameModeController> gameModeController;
    };

    Event<> EventInitStarted;
    Event<> EventIntroStarted;
    Event<> EventLevelStarted;
    Event<> EventGameplayStarted;
    Event<> EventGameplayEnded;  // only for a win
    Event<> EventRevived;        // the hero died with an extra life in hand
    Event<> EventLevelCompleted;
    DelegateFailedLevel EventLevelFailed;  // at most once

    static void Describe(Type<LevelFlowController>& type);

private:
    void OnStart() override { Init(); }
    void Init();
    void StartMainMenu();
    void StartLevel();
    void StartGameplay();
    void EndGameplay();
    void CompleteLevel() { EventLevelCompleted.Raise(); }
    void FailLevel() { Fail(false); }
    void OnPlayerDeath();
    void Fail(bool died);

    StartFunctions startFunctions;
    ControlsController controller;
    Ref<GameMode> gameMode;
    // As the mode asked when its intro ended.
    bool hasMenu = false;
    MainMenuParameters parameters;
    bool gameplayEnded = false;
    bool failed = false;
};

}  // namespace nightjar
