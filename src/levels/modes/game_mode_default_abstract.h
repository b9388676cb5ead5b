#pragma once

#include "levels/modes/game_mode_no_with_elevators_intro.h"

namespace nightjar {

class EnemyCollection;
class EnemyFSM;
class GameplayFlow;
class LevelProgressNodeHandler;
class MusicPlayer;
class PlayerStatsHandler;
class ProposalManager;
class UIProposalScreen;
class UIRateUsScreen;
class UITutorialFinalScreen;

/// All of an ordinary level but its goal: the menu, the offer that opens a contract, slow motion for the last guard,
/// the ride up from the exit, and the tutorial's farewell.
class GameModeDefaultAbstract : public GameModeNoWithElevatorsIntro {
public:
    /// 1 until a contract's first proposal has been closed once; while it is, that proposal is the run's very first.
    static constexpr std::string_view PREF_ONBOARDING_SHOP = "G_Onboarding_shop";

    void Init() override;
    std::optional<MainMenuParameters> GetMainMenuParameters() const override;
    void OnStartLevel() override;
    void WinLevel() override;

    void ShowProposalScreen(bool shop, const std::string& place);
    void CloseProposalScreen();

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

    Ref<ProposalManager> proposalManager;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<UITutorialFinalScreen> tutorScreen;
    Ref<UIRateUsScreen> uiRateUs;
    bool isFirstProposal = false;
};

}  // namespace nightjar
