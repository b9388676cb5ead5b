/*
 * Counts how often a level fails, and with which flag, when the game mode and the hero's death
 * both report an end. The tests raise the events by hand and read the recorded failures.
 */
#include "levels/modes/game_mode_controller.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "services/edition/exchange_manager.h"
#include "support/run_test.h"
#include "ui/screens/fail/ui_death_screen.h"
#include "ui/shell/ui_connector.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelFlowTest : public RunTest {
protected:
    // Hides the base method to add the listener between entering and StartPlay, so that failures
    // are recorded from the first moment of play.
    void EnterLevel()
    {
        RunTest::EnterLevel();
        Flow().EventLevelFailed.Add(this, [this](bool died) { failures.push_back(died); });
        StartPlay();
    }

    static GameMode& Mode() { return *Scenes::Find<GameModeController>()->Mode(); }
    static void HeroDies() { GameConnector::PlayerStats()->EventDeath.Raise(); }

    std::vector<bool> failures;
};

TEST_F(LevelFlowTest, ABlastThatEndsTheLevelAndTheHeroFailsItOnce)
{
    // One free revive must leave 1 of these 2; choices subscribed a second time by the hero's
    // death would leave 0.
    ExchangeManager::SetReviveCount(2);
    EnterLevel();
    Mode().RaiseFailLevel();
    HeroDies();
    EXPECT_THAT(failures, ElementsAre(false));

    // The fail screen's choices were taken up once, so a free revive costs one.
    UIConnector::GetDeathScreen()->EventContractContinuedJifen.Raise();
    EXPECT_EQ(ExchangeManager::ReviveCount(), 1);
}

TEST_F(LevelFlowTest, OncePlayIsOverOnlyTheModeCanStillFailTheLevel)
{
    EnterLevel();
    Mode().RaiseEndGameplay();
    HeroDies();
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(Preferences::GetInt("G_Current_Level"), 2);

    Mode().RaiseFailLevel();
    EXPECT_THAT(failures, ElementsAre(false));
}

}  // namespace
}  // namespace nightjar
