#pragma once

#include "levels/modes/game_mode_no_with_elevators_intro.h"

namespace nightjar {

class AlertEnabler;
class EnemyCollection;
class EnemyFSM;
class GameplayFlow;
class GemRushIntro;
class LevelProgressNodeHandler;
class MusicPlayer;
class Sprite;
class UIGemRushScreen;
class UIGoalCounter;

/// A bonus level of golden guards and coins. It opens with a flight over the golden runners and no menu, its alarm is
/// silent and the hero runs upright. The coins found in it are only counted: at the exit its result screen pays them
/// out, and the exit rises once that has closed.
class GameModeGemRush2 : public GameModeNoWithElevatorsIntro {
public:
    void Init() override;
    void StartIntro() override;
    std::optional<MainMenuParameters> GetMainMenuParameters() const override { return std::nullopt; }
    void OnStartLevel() override;
    void WinLevel() override { RaiseCompleteLevel(); }

    void EnemyCollection_OnKill(Ref<EnemyFSM> enemy);
    void EnemyCollection_OnPrehit(Ref<EnemyFSM> enemy);
    void DisableProgressBar();

    static void Describe(Type<GameModeGemRush2>& type);

protected:
    void OnElevatorEnter() override;
    void OnElevatorRise() override;

private:
    void OnIntroEnd();
    void ShowResult();

    Ref<UIGemRushScreen> uiGemRushScreen;
    Ref<GemRushIntro> gemRushIntro;
    Ref<EnemyCollection> enemyCollection;
    Ref<GameplayFlow> gameplayFlow;
    Ref<AlertEnabler> alertEnabler;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
    Ref<MusicPlayer> musicPlayer;
};

}  // namespace nightjar
