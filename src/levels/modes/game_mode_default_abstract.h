#pragma once

#include "levels/modes/game_mode_no_with_elevators_intro.h"

namespace nightjar {

class EnemyCollection;
class EnemyFSM;
class GameplayFlow;
class LevelProgressNodeHandler;
class MusicPlayer;
class PlayerStatsHandler;
class UINewBossKillScreen;
class UIRateUsScreen;
class UITutorialFinalScreen;

/// All of an ordinary level but its goal: the menu, the offer that opens a contract, slow motion for the last guard,
/// the ride up from the exit, and the tutorial's farewell.
class GameModeDefaultAbstract : public GameModeNoWithElevatorsIntro {
public:
    void Init() override;
    std::optional<MainMenuParameters> GetMainMenuParameters() const override;
    void OnStartLevel() override;
    void WinLevel() override;

    static void Describe(Type<GameModeDefaultAbstract>& type);

protected:
    void OnElevatorEnter() override;
    void OnElevatorRise() override;

    Ref<GameplayFlow> gameplayFlow;
    Ref<EnemyCollection> enemyCollection;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<MusicPlayer> musicPlayer;
    Ref<PlayerStatsHandler> playerStats;

private:
    void DisableProgressBar();
    void OnPreHit(Ref<EnemyFSM> enemy);
    void EndTutorial();

    Ref<UITutorialFinalScreen> tutorScreen;
    Ref<UIRateUsScreen> uiRateUs;
    Ref<UINewBossKillScreen> uiBossCardsScreen;
    bool isFirstProposal = false;
};

}  // namespace nightjar
