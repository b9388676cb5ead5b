/*
 * Runs a level that consists of one shop offer. Init decides whether the offer is due, and
 * StartIntro and OnStartLevel follow that flag. If it is due, a timer opens the proposal screen,
 * and closing the screen completes the level; otherwise Init completes it straight away.
 */
#include "levels/modes/game_mode_shop.h"

#include "engine/content/type.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/level_end_functions.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/elevator_start.h"
#include "meta/shop/proposal_manager.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"

namespace nightjar {

NIGHTJAR_CLASS(GameModeShop);

namespace {

// The camera parks above the hero and the cards.
constexpr float kParkingSpeed = 0.7f;
constexpr float kParkingDistance = 2;

constexpr float kProposalDelay = 0.8f;  // seconds after the level starts
constexpr std::string_view kPlace = "weapon_room";

}  // namespace

void GameModeShop::Describe(Type<GameModeShop>& type)
{
    type.Extends<GameModeNoWithElevatorsIntro>();
    type.Field("proposalManager", &GameModeShop::proposalManager).Required();
    type.Field("uiProposalScreen", &GameModeShop::uiProposalScreen).Required();
}

void GameModeShop::Init()
{
    GameModeNoWithElevatorsIntro::Init();
    playerStats = GameConnector::PlayerStats();
    const bool packStart = levelManager->CurrentLevelNumber() == 0 && !levelManager->IsTutorial();
    // The first level of a pack other than the tutorial gets an offer even if it is not a shop.
    // With no offer recorded the last one's level reads -1, so level 0 still passes as unique (-1
    // < 0).
    showProposal = levelManager->isProposalUnique() && (levelManager->IsShop() || packStart);
    if (!showProposal) {
        LevelEndFunctions::Instance()->finishInstantly = true;
        RaiseCompleteLevel();
    }
}

void GameModeShop::StartIntro()
{
    if (showProposal) {
        startNode->EventArrived.Add(this, &GameMode::RaiseIntroEnded);
        cameraController->SetProposalGameplay(kParkingSpeed, kParkingDistance);
    } else {
        RaiseIntroEnded();
    }
}

void GameModeShop::OnStartLevel()
{
    if (!showProposal) {
        return;
    }
    // The number counts the shops earlier in the pack, so the first shop is weapon_room0 and the
    // second weapon_room1.
    const std::string place = std::string(kPlace) + std::to_string(levelManager->CurrentShopNumber());
    SingletonTimer::AddTimer(kProposalDelay, [this, place] { ShowProposalScreen(true, place); });
}

void GameModeShop::ShowProposalScreen(bool shop, const std::string& place)
{
    proposalManager->ShowScreen(false, shop, place);
    uiProposalScreen->EventClose.Add(this, &GameModeShop::CloseProposalScreen);
}

void GameModeShop::CloseProposalScreen()
{
    // The save comes before the win, so health and armour are stored before anything that reacts
    // to it runs.
    playerStats->SaveHealthArmor();
    WinLevel();
    cameraController->StartGame();
}

}  // namespace nightjar
