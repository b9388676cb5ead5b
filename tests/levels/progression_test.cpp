/*
 * Checks how a saved pack and level lead through a flow of level packs, and how that position
 * moves when a level is won, a developer skips about or a new version starts. The fixture writes a
 * small flow of its own as content files and then loads a LevelManager, which takes its position
 * from the preferences. A test therefore stores the position first and wakes the manager second.
 * Many results are read back from the preferences, where the next start would find them. The last
 * tests compare the authored flow lists and follow the version marks of single services.
 */
#include "engine/content/yaml.h"
#include "levels/locations/location_settings.h"
#include "levels/progression/game_update_service.h"
#include "levels/progression/level_manager.h"
#include "playtest/level_entry.h"
#include "publisher/build_settings.h"
#include "services/config/remote_config_initter.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

/// A tutorial and ten packs in three locations, of which the last seven repeat. Every pack has three levels.
class ProgressionTest : public GameTest {
protected:
    ProgressionTest()
    {
        AddFile("test/room", "objects: {Room: }");
        // The three levels share one scene and differ in type: a plain one at index 0, a shop at 1
        // and a gem rush at 2.
        AddFile("test/pack", R"(
            class: LevelPack
            packMetaData: contracts/targets/chief
            levelsQueue: [test/room, {scene: test/room, overrideLevelType: Shop}, {scene: test/room, overrideLevelType: GemRush}])");
        // All four extend the same office, because the tests tell locations apart by name alone.
        AddFile("test/places", R"(
            assets:
              A: {extends: locations/office}
              B: {extends: locations/office}
              C: {extends: locations/office}
              Gems: {extends: locations/office})");
        // The offset counts the packs after the tutorial from zero: 3 passes over the three of A,
        // so the seven of B and C repeat.
        AddFile("test/flow", R"(
            class: PacksFlow
            cycleOffset: 3
            gemRushLocation: test/places/Gems
            tutorLocationPack: {location: test/places/A, packsForLocation: [test/pack]}
            cycleLocationPacks:
              - {location: test/places/A, packsForLocation: [test/pack, test/pack, test/pack]}
              - {location: test/places/B, packsForLocation: [test/pack, test/pack, test/pack, test/pack]}
              - {location: test/places/C, packsForLocation: [test/pack, test/pack, test/pack]})");
    }

    // The position must be saved before this, as the manager takes it up while it loads.
    Ref<LevelManager> Wake()
    {
        LoadObjects("Manager: {components: {LevelManager: {levelsFlows: [test/flow]}}}");
        return LevelManager::Instance();
    }

    Ref<LevelManager> WakeAt(int pack, int level)
    {
        playtest::SavePosition(pack, level);
        return Wake();
    }

    static std::pair<int, int> Saved()
    {
        return {Preferences::GetInt("G_Current_Pack"), Preferences::GetInt("G_Current_Level")};
    }
};

TEST_F(ProgressionTest, PacksRunOnceAndThenTheLaterOnesRepeat)
{
    const Ref<PacksFlow> flow = Content::Load<PacksFlow>("test/flow");
    // The tutorial is linear 0 and the other packs follow from 1, so 10 gives 9. Past the end the
    // expected index is 3 + (linear - 11) % 7: 17 gives 3 + 6 = 9, and 25 gives 3 + 14 % 7 = 3.
    for (const auto& [linear, cycled] : {std::pair(0, 0), {1, 0}, {10, 9}, {11, 3}, {17, 9}, {18, 3}, {25, 3}}) {
        EXPECT_EQ(flow->GetCycledIndex(linear), cycled) << linear;
    }
    // Linear 12 is cycled 4, the second pack of B, so its index within the location is 1.
    EXPECT_EQ(flow->GetLocationPack(12).index, 1);
    EXPECT_EQ(flow->GetLocationSettings(12)->Name(), "B");
    // Linear 8 is the first pack of C. After C comes B, because A lies before the offset.
    EXPECT_EQ(flow->GetNextLocationSettings(8)->Name(), "B");

    // With an offset of 7 just the three packs of C repeat, so the location after C is C again.
    AddFile("test/rut", "extends: test/flow\ncycleOffset: 7");
    EXPECT_EQ(Content::Load<PacksFlow>("test/rut")->GetNextLocationSettings(9)->Name(), "C");
}

TEST_F(ProgressionTest, TheSaveRunsAheadOfAWonLevelAndAPacksEndClearsItsOffers)
{
    const Ref<LevelManager> levels = WakeAt(3, 2);
    // Three packs of three levels lie before this one: 3 * 3 + 2 = 11.
    EXPECT_EQ(levels->GetLevelLinearIndex(), 11);
    EXPECT_EQ(levels->CurrentShopNumber(), 1);
    // Level 2 is the gem rush, whose location takes the place of the pack's own, A.
    EXPECT_EQ(levels->GetLocation()->Name(), "Gems");
    levels->SaveProposal();
    EXPECT_FALSE(levels->isProposalUnique());

    levels->SaveIncrementedLevel();
    EXPECT_EQ(Saved(), std::pair(4, 0));
    // Only the save has moved on; the manager in memory still stands on the level just won.
    EXPECT_TRUE(levels->IsLastLevel());
    EXPECT_FALSE(Preferences::Has("G_ProposalLvl") || Preferences::Has("G_ProposalN"));

    levels->LoadNextLevel();
    // Loading must not advance the save a second time. The 13 logged below is one more than 12,
    // the linear index of (4, 0).
    EXPECT_EQ(Saved(), std::pair(4, 0));
    EXPECT_EQ(GetGame().GetPublishers().Log().Calls().back().arguments.dump(), R"(["level_win",13])");
}

TEST_F(ProgressionTest, TheDevelopersMovesStayWithinTheGame)
{
    struct Case {
        std::pair<int, int> from;
        void (LevelManager::*move)();
        std::pair<int, int> to;
    };
    // Each step wakes the manager afresh at its start. A step back from the very first level stays
    // there, and a jump to the last level made from a last level lands on that of the next pack.
    for (const Case& step :
         {Case{{0, 0}, &LevelManager::DebugPreviousLevel, {0, 0}},
          Case{{5, 0}, &LevelManager::DebugPreviousLevel, {4, 2}}, Case{{5, 2}, &LevelManager::DebugNextLevel, {6, 0}},
          Case{{5, 1}, &LevelManager::DebugNextContract, {6, 0}},
          Case{{5, 0}, &LevelManager::DebugNextLastLevel, {5, 2}},
          Case{{5, 2}, &LevelManager::DebugNextLastLevel, {6, 2}}}) {
        std::invoke(step.move, *WakeAt(step.from.first, step.from.second));
        EXPECT_EQ(Saved(), step.to);
    }
}

TEST_F(ProgressionTest, ContractsOfOneKindTakeTurnsWithTheirBossNames)
{
    const Ref<LevelManager> levels = WakeAt(0, 0);
    // All packs here share one contract, so the third of them, index 2, gets the third name.
    const auto& names = levels->GetPack()->GetPacketMetaData().AvailableBossNames();
    EXPECT_EQ(levels->GetBossName(2), names[2].Value());
    EXPECT_NE(levels->GetBossName(2), levels->GetBossName(1));
}

TEST_F(ProgressionTest, ABadRemoteFlowOrADamagedPositionStillLoadsALevel)
{
    // The manager has a single flow, so 7 points past its list, and neither -4 nor 99 is a place
    // in that flow.
    RemoteConfigInitter::levelsFlowIndex = 7;
    WakeAt(-4, 99)->LoadLevel();
    // The index is static and would outlast the test, so it is put back at once.
    RemoteConfigInitter::levelsFlowIndex = 0;
    RunFrames();
    EXPECT_EQ(Scenes::Active()->Id(), "test/room");
}

// The start looks the saved level up in the order that the level manager will go on in.
TEST_F(ProgressionTest, TheStartKnowsTheOrdersOfContractsOfTheLevelManager)
{
    // Reads the lists as plain YAML, without creating any scene object. A missing key on the path
    // leaves the pointer null, which ends in an empty list.
    const auto flowsIn = [](std::string_view file, std::initializer_list<std::string_view> path) {
        ContentErrors errors;
        std::optional<Node> node = ParseYaml(Content::ReadText(file).value_or(""), std::string(file), errors);
        const Node* at = node ? &*node : nullptr;
        for (const std::string_view name : path) {
            at = at ? at->Find(name) : nullptr;
        }
        std::vector<std::string> flows;
        for (const Node& flow : at ? at->items : std::vector<Node>()) {
            flows.push_back(flow.text);
        }
        return flows;
    };
    const std::vector<std::string> played = flowsIn("core/flow.yaml", {"components", "LevelManager", "levelsFlows"});
    // Two empty lists would be equal as well, so the played one must first prove to hold
    // something.
    EXPECT_GE(played.size(), 2u);
    EXPECT_EQ(flowsIn("scenes/start.yaml", {"objects", "Splash", "components", "GameStartCustom", "levelsFlows"}),
              played);
}

TEST_F(ProgressionTest, ANewVersionRestartsThePackOnceAndIsMarkedWhenEveryServiceHasHadItsTurn)
{
    playtest::SavePosition(2, 1);
    // The loaded settings are shared, so the manager woken next sees the new version.
    Content::Load<BuildSettings>("settings")->appVersion = "next";
    Wake();
    EXPECT_EQ(Saved(), std::pair(2, 0));
    EXPECT_EQ(Preferences::GetText("G_GameService_0"), "next");

    // If the restart were not marked as done, the second waking would put this level back to 0.
    Preferences::SetInt("G_Current_Level", 1);
    EXPECT_EQ(Wake()->CurrentLevelNumber(), 1);
    GameUpdateService::CommitUpdate(GameService::PlayerInventory);
    EXPECT_TRUE(GameUpdateService::IsServiceNeedUpdate(GameService::AdaptiveDifficultyCalculator));
    // One service is still behind, so the version as a whole stays unmarked until the commit
    // below.
    EXPECT_NE(Preferences::GetText("G_GameVersion"), "next");
    GameUpdateService::CommitUpdate(GameService::AdaptiveDifficultyCalculator);
    EXPECT_EQ(Preferences::GetText("G_GameVersion"), "next");
}

}  // namespace

}  // namespace nightjar
