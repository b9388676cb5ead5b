#pragma once

#include "levels/modes/game_mode_no_with_elevators_intro.h"

namespace nightjar {

class PlayerStatsHandler;
class ProposalManager;
class UIProposalScreen;

/// A weapon room between fights: the hero comes up in the elevator, the proposal opens, and when it closes the level
/// is won. Play never starts. A room whose proposal has been made already, as on a replay, is won at once.
class GameModeShop : public GameModeNoWithElevatorsIntro {
public:
    void Init() override;
    void StartIntro() override;
    void OnStartLevel() override;
    std::optional<MainMenuParameters> GetMainMenuParameters() const override { return std::nullopt; }
    void WinLevel() override { RaiseCompleteLevel(); }

    void ShowProposalScreen(bool shop, const std::string& place);
    void CloseProposalScreen();

    static void Describe(Type<GameModeShop>& type);

private:
    Ref<ProposalManager> proposalManager;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<PlayerStatsHandler> playerStats;
    bool showProposal = false;
};

}  // namespace nightjar
