#include "levels/flow/level_end_functions.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "support/run_test.h"

namespace nightjar {
namespace {

// The core scene's calculator moves the difficulty up by 1 below an average loss of 0.12, and down by 1 above 0.4, or
// by 2 for a failure. A loss below 0.3 of full health counts twice. No hero has stars, so the ceiling is 4.
class AdaptiveDifficultyTest : public RunTest {
protected:
    /// Wins a level in which he falls from full health to this share of it.
    void Win(float healthLeft)
    {
        EnterLevel();
        StartPlay();
        PlayerStatsHandler& stats = *GameConnector::PlayerStats();
        stats.AddHealthArmor(stats.HealthMax() * (healthLeft - 1), 0);
        LevelEndFunctions::Instance()->EventGameplayFinished.Raise();
    }

    void Fail()
    {
        EnterLevel();
        StartPlay();
        Flow().EventLevelFailed.Raise(true);
    }

    static int Difficulty() { return Preferences::GetInt("Difficulty_intPrefs"); }
    static int LevelCycle() { return Preferences::GetInt("LevelCycle_intPrefs"); }
    static float AverageLoss() { return Preferences::GetFloat("AvgDeltaHealth_floatPrefs"); }
};

TEST_F(AdaptiveDifficultyTest, ARemoteWindowOfNoLevelsCountsAsOne)
{
    SetRemote("adaptive_start_level", Node::Scalar("0"));
    SetRemote("adaptive_avg_per_level", Node::Scalar("0"));
    Preferences::SetInt("Difficulty_intPrefs", 2);
    Win(1);
    EXPECT_EQ(Difficulty(), 3);
    Win(0.2f);  // 0.7 lost above the line and 0.1 below it: 0.9
    EXPECT_EQ(Difficulty(), 2);
    EXPECT_EQ(LevelCycle(), 0);
    EXPECT_EQ(AverageLoss(), 0);
}

TEST_F(AdaptiveDifficultyTest, TheLossIsAveragedOverTheWindow)
{
    SetRemote("adaptive_start_level", Node::Scalar("0"));
    SetRemote("adaptive_avg_per_level", Node::Scalar("2"));
    Preferences::SetInt("Difficulty_intPrefs", 2);
    Win(0.9f);
    EXPECT_EQ(LevelCycle(), 1);
    EXPECT_NEAR(AverageLoss(), 0.05f, 1e-5f);
    Win(0.7f);
    EXPECT_EQ(Difficulty(), 2);  // an average of 0.2 is neither too easy nor too hard
    EXPECT_EQ(LevelCycle(), 0);
}

TEST_F(AdaptiveDifficultyTest, AFailureLowersItPastTheCeilingWhichOnlyAWinApplies)
{
    SetRemote("adaptive_start_level", Node::Scalar("0"));
    Preferences::SetInt("Difficulty_intPrefs", 9);
    Fail();
    EXPECT_EQ(Difficulty(), 7);
    Win(1);
    EXPECT_EQ(Difficulty(), 4);

    SetRemote("adaptive_start_level", Node::Scalar("-1"));
    Fail();
    Win(1);
    EXPECT_EQ(Difficulty(), 4);
}

}  // namespace
}  // namespace nightjar
