/*
 * Watches the automatic level walker move through packs and levels, with its work on each level
 * replaced by a counter. A test saves a position, enters a level, spawns a walker in one of three
 * modes and then starts it and makes it jump by hand, reading the level manager after each move.
 */
#include "devtools/auto_contract_tester.h"
#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "levels/progression/level_manager.h"
#include "playtest/level_entry.h"
#include "support/in_level_test.h"

namespace nightjar {

/// A walker whose step only counts, so that the walk itself can be watched.
class CountingTester : public AutoContractTester {
public:
    // Shared by all walkers, so WalkerAt sets it back to 0 before each spawn.
    static inline int steps = 0;

    static void Describe(Type<CountingTester>& type) { type.Extends<AutoContractTester>(); }

protected:
    void CycleTestFunction() override { ++steps; }
};

NIGHTJAR_CLASS(CountingTester);

namespace {

class LevelWalkerTest : public InLevelTest {
protected:
    LevelWalkerTest()
    {
        for (const char* mode : {"EachLevel", "OnlyFirstFloors", "OnlyBosses"}) {
            AddFile(fmt::format("tests/walker/{}", mode),
                    fmt::format("components: {{CountingTester: {{_stepsAmount: 3, _movementMode: {}}}}}", mode));
        }
    }

    /// In the night shift, whose last level is its eighth.
    Ref<CountingTester> WalkerAt(int level, std::string_view mode)
    {
        // Levels count from 0, so the eighth is level 7. The position is saved before the level is
        // entered.
        playtest::SavePosition(1, level);
        Enter("levels/night_shift/open_plan");
        CountingTester::steps = 0;
        return Spawn<CountingTester>(fmt::format("tests/walker/{}", mode));
    }

    static LevelManager& Levels() { return *LevelManager::Instance(); }
};

TEST_F(LevelWalkerTest, ARunMakesItsJumpsAndStopsOnTheNextAttempt)
{
    const Ref<CountingTester> walker = WalkerAt(1, "EachLevel");
    walker->StartTest();
    EXPECT_TRUE(AutoContractTester::IsTesting());
    EXPECT_EQ(CountingTester::steps, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), AutoContractTester::kTimeScale);

    // The walker is set to three jumps, which lead from level 1 to 2, 3 and 4.
    for (int jump = 1; jump <= 3; ++jump) {
        walker->MoveToNextScene();
        EXPECT_TRUE(AutoContractTester::IsTesting()) << jump;
        EXPECT_EQ(Levels().currentLevelNumber, 1 + jump);
    }
    // The fourth attempt is still counted, which makes the counter 4, but it ends the run and
    // leaves the level at 4.
    walker->MoveToNextScene();
    EXPECT_FALSE(AutoContractTester::IsTesting());
    EXPECT_EQ(AutoContractTester::StepsCounter(), 4);
    EXPECT_EQ(Levels().currentLevelNumber, 4);
}

TEST_F(LevelWalkerTest, EachModeStepsOnlyOnItsLevelsAndJumpsToTheNextOfThem)
{
    struct Case {
        const char* mode;
        int level;
        bool steps;
        int packAfter;  // where a jump from there leads
        int levelAfter;
    };
    for (const auto& [mode, level, steps, packAfter, levelAfter] :
         {Case{"OnlyBosses", 1, false, 1, 7}, Case{"OnlyFirstFloors", 0, true, 2, 0},
          Case{"OnlyFirstFloors", 3, false, 2, 0}, Case{"EachLevel", 7, true, 2, 0}}) {
        const Ref<CountingTester> walker = WalkerAt(level, mode);
        EXPECT_EQ(walker->IsCurrentLevelValid(), steps) << mode << " " << level;
        walker->StartTest();
        EXPECT_EQ(CountingTester::steps, steps ? 1 : 0) << mode << " " << level;
        // On a level that its mode leaves out, StartTest has already jumped by itself without a
        // step, so a further jump here would overshoot the expected level.
        if (steps) {
            walker->MoveToNextScene();
        }
        EXPECT_EQ(Levels().currentPackNumber, packAfter) << mode << " " << level;
        EXPECT_EQ(Levels().currentLevelNumber, levelAfter) << mode << " " << level;
    }
}

}  // namespace
}  // namespace nightjar
