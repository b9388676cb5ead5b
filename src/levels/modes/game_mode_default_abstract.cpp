/*
 * Carries an ordinary level from its menu to the ride out. `Init` decides whether this level opens
 * with a proposal; if so, `OnStartLevel` shows it and holds back the start of play until
 * `CloseProposalScreen`, otherwise play starts at once. At the exit, entering ends play and rising
 * leads to `WinLevel` after a delay. The tutorial's last level puts a chain of screens between the
 * two, and the exit is told to rise when the last of them closes.
 */
#include "levels/modes/game_mode_default_abstract.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "foundation/logging/dlog.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/gameplay_flow.h"
#include "levels/flow/level_progress_node_handler.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "levels/tutorial/ui_tutorial_final_screen.h"
#include "meta/shop/proposal_manager.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "services/audio/music_player.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

// Seconds.
constexpr float kProgressBarStay = 1;
constexpr float kFarewellDelay = 1;
constexpr float kRideTime = 1;

// The camera parks above the hero and the cards.
constexpr float kParkingSpeed = 0.8f;
constexpr float kParkingDistance = 1.5f;

constexpr std::string_view kProposalPlace = "start_proposal";

// The camera closes in on the last guard's end.
constexpr float kLastKillDistance = 0.8f;
constexpr float kLastKillZoomSpeed = 0.25f;

}  // namespace

void GameModeDefaultAbstract::Describe(Type<GameModeDefaultAbstract>& type)
{
    type.Extends<GameModeNoWithElevatorsIntro>();
    type.Field("proposalManager", &GameModeDefaultAbstract::proposalManager).Required();
    type.Field("uiProposalScreen", &GameModeDefaultAbstract::uiProposalScreen).Required();
    type.Field("gameplayFlow", &GameModeDefaultAbstract::gameplayFlow).Required();
    type.Field("enemyCollection", &GameModeDefaultAbstract::enemyCollection).Required();
    type.Field("tutorScreen", &GameModeDefaultAbstract::tutorScreen).Required();
    type.Field("uiRateUs", &GameModeDefaultAbstract::uiRateUs).Required();
    type.Field("levelProgressNode", &GameModeDefaultAbstract::levelProgressNode).Required();
}

void GameModeDefaultAbstract::Init()
{
    GameModeNoWithElevatorsIntro::Init();
    playerStats = GameConnector::PlayerStats();
    // May be none, so it is checked before use.
    musicPlayer = MusicPlayer::Instance();
    enemyCollection->EventPreHit.Add(this, &GameModeDefaultAbstract::OnPreHit);

    if (levelManager->IsTutorial()) {
        levelProgressNode->SetNodeActive(false);
    } else {
        levelProgressNode->ShowProgressBar(false);
        // Both conditions must hold: the contract's level 0, and a proposal that the level manager
        // calls unique. In the tutorial this line is not reached and the flag keeps its default of
        // false.
        isFirstProposal = levelManager->CurrentLevelNumber() == 0 && levelManager->isProposalUnique();
    }
}

std::optional<MainMenuParameters> GameModeDefaultAbstract::GetMainMenuParameters() const
{
    return MainMenuParameters{
        .instantly = !startNode, .withMenuButtons = !levelManager->IsTutorial(), .withPlayButton = isFirstProposal};
}

void GameModeDefaultAbstract::OnStartLevel()
{
    DisableProgressBar();
    if (isFirstProposal) {
        cameraController->SetProposalGameplay(kParkingSpeed, kParkingDistance);
        ShowProposalScreen(false, std::string(kProposalPlace));
        // Returns without raising the start of play; `CloseProposalScreen` does that, and gives
        // the camera its ordinary start as well.
        return;
    }
    cameraController->StartGame();
    RaiseStartGameplay();
}

void GameModeDefaultAbstract::ShowProposalScreen(bool shop, const std::string& place)
{
    // A missing preference counts as 1, so a player who has never closed a proposal gets the
    // onboarding form.
    const bool onboarding = Preferences::GetInt(PREF_ONBOARDING_SHOP, 1) == 1;
    proposalManager->ShowScreen(onboarding, shop, place);
    uiProposalScreen->EventClose.Add(this, &GameModeDefaultAbstract::CloseProposalScreen);
}

/// Play starts once the proposal has closed.
void GameModeDefaultAbstract::CloseProposalScreen()
{
    // Health and armour are saved after the screen has closed and before play starts, so what is
    // stored is the state the hero enters the level with.
    playerStats->SaveHealthArmor();
    cameraController->StartGame();
    // Cleared on closing and not on showing: if the game is quit with the screen still open, the
    // next proposal is an onboarding one again.
    Preferences::SetInt(PREF_ONBOARDING_SHOP, 0);
    RaiseStartGameplay();
}

void GameModeDefaultAbstract::WinLevel()
{
    DLog::Log("Wins!!!");
    RaiseCompleteLevel();
}

void GameModeDefaultAbstract::OnElevatorEnter()
{
    RaiseEndGameplay();
    DLog::Log("Enters!!!");
    // Two cases fall through with nothing more to do: a tutorial level before the last, and the
    // last level of a contract, where the progress bar is not brought back.
    if (levelManager->IsTutorial() && levelManager->IsLastLevel()) {
        EndTutorial();
    } else if (!levelManager->IsTutorial() && !levelManager->IsLastLevel()) {
        levelProgressNode->ShowProgressBar(true);
    }
}

void GameModeDefaultAbstract::OnElevatorRise()
{
    DLog::Log("Raises!!!");
    // Completion waits for one second of the ride, so the level is not left the moment the exit
    // starts to move.
    SingletonTimer::AddTimer(kRideTime, [this] { WinLevel(); });
}

void GameModeDefaultAbstract::DisableProgressBar()
{
    SingletonTimer::AddTimer(kProgressBarStay, [this] { levelProgressNode->HideProgressBar(); });
}

void GameModeDefaultAbstract::OnPreHit(Ref<EnemyFSM> enemy)
{
    // Both must be exactly 1: with two guards left, or the last one at 2 health, the hit passes at
    // normal speed.
    if (enemyCollection->GetEnemiesLeft() == 1 && enemy->GetDamageable()->Health() == 1) {
        cameraController->ChangeCamDistance(kLastKillDistance, kLastKillZoomSpeed);
        gameplayFlow->GoSlowMo(SlowMoAnimSO::Type::Regular);
    }
}

/// The exit waits below until the rate-us prompt and then the final screen have been closed.
void GameModeDefaultAbstract::EndTutorial()
{
    if (musicPlayer) {
        musicPlayer->GoSilent();
    }
    // Set at once, while the screens wait for the timer; otherwise the exit could leave during
    // that second.
    endNode->ManualRise = true;
    tutorScreen->EventClose.Add(endNode.Get(), &LevelEndNode::RiseManually);
    // The links are made from the end backwards: closing the prompt shows the final screen, and
    // closing that raises the exit. All of them are in place before the first screen can open.
    uiRateUs->EventClose.Add(tutorScreen.Get(), &UITutorialFinalScreen::AppearTutor);
    SingletonTimer::AddTimer(kFarewellDelay, [this] {
        // If the prompt has been shown before, the chain is entered one step later, at the final
        // screen, and still ends with the exit rising.
        if (UIRateUsScreen::IsRateShown()) {
            tutorScreen->AppearTutor();
        } else {
            uiRateUs->ShowRatePopup();
        }
    });
}

}  // namespace nightjar
