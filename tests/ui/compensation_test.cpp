/*
 * Checks what a player is paid after failing a level: how the drawn sum is rounded, on which
 * levels there is a reward at all, and that the cards and the balance agree. The first test calls
 * the rounding alone, the second sets the screen's component beside a level manager with a made-up
 * flow, and the third plays the screen in a real level.
 */
#include "engine/prefs/preferences.h"
#include "engine/scene/time.h"
#include "levels/progression/level_manager.h"
#include "meta_screens/reward_cards/ui_reward_card.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "ui/screens/fail/ui_death_screen_reward.h"

namespace nightjar {
namespace {

using CompensationTest = GameTest;

TEST_F(CompensationTest, CoinsAreRoundedDownMoreAsTheyGrow)
{
    // The pairs lie on both sides of the limits at 50 and 200: 49 stays whole, 74 falls to 50 and
    // 199 to 175, while 299 falls all the way to 200.
    for (const auto& [drawn, paid] : {std::pair(49, 49), {50, 50}, {74, 50}, {199, 175}, {200, 200}, {299, 200}}) {
        EXPECT_EQ(UIDeathScreenReward::GetFixedReward(drawn), paid) << drawn;
    }
}

TEST_F(CompensationTest, OnlyOrdinaryLevelsCountAndAShortPackHasNoSecondPhase)
{
    AddFile("test/room", "objects: {Room: }");
    AddFile("test/flow", R"(
        class: PacksFlow
        tutorLocationPack: {location: locations/office, packsForLocation: [contracts/tutorial]}
        cycleLocationPacks:
          - location: locations/office
            packsForLocation:
              - {packMetaData: contracts/targets/chief, levelsQueue: [test/room, test/room, test/room, test/room]}
              - packMetaData: contracts/targets/chief
                levelsQueue: [test/room, {scene: test/room, overrideLevelType: Shop}, test/room, test/room, test/room,
                              {scene: test/room, overrideLevelType: GemRush}, test/room])");
    struct Case {
        int pack;
        int level;
        bool hasReward;
        bool isPhaseTwo;
    };
    // Levels count from zero, and the shop and the gem rush are left out. In pack 2, level 2 is
    // thus the second ordinary one and has no reward, level 3 is the third and has one, and level
    // 4 is the fourth and opens phase two. Pack 1 reaches its fourth at level 3, but with four
    // levels it is too short for that phase.
    for (const Case& failed : {Case{1, 1, false, false},
                               {1, 2, true, false},
                               {1, 3, true, false},
                               {2, 2, false, false},
                               {2, 3, true, false},
                               {2, 4, true, true},
                               {2, 6, true, true}}) {
        SCOPED_TRACE(testing::Message() << "pack " << failed.pack << ", level " << failed.level);
        playtest::SavePosition(failed.pack, failed.level);
        LoadObjects("Manager: {components: {LevelManager: {levelsFlows: [test/flow]}}}");
        // Made after the load, since a scene loaded in single mode replaces the one before.
        const Ref<UIDeathScreenReward> reward = Object::Create("Compensation")->Add<UIDeathScreenReward>();
        EXPECT_EQ(reward->HasReward(), failed.hasReward);
        EXPECT_EQ(reward->IsPhaseTwo(), failed.isPhaseTwo);
    }
}

TEST_F(CompensationTest, WhatTheCardsShowIsWhatIsPaid)
{
    playtest::SavePosition(1, 4);
    playtest::EnterLevel("levels/hero_yard");
    RunFrames(2);
    Find("UICanvasStaticLower/Fail")->SetActive(true);
    const Ref<UIDeathScreenReward> reward = Find<UIDeathScreenReward>("Compensation");
    int endings = 0;
    reward->EventEnded.AddUnowned([&] { ++endings; });

    reward->Init();
    const List<Ref<UIRewardCard>> cards = reward->GetAllInChildren<UIRewardCard>(Inactive::Include);
    ASSERT_EQ(cards.Count(), 2);
    // The amounts are read before anything is paid, and the sum can vary, so the balance is
    // compared with the card and not with a fixed number.
    const int coins = cards[0]->Amount();
    const int tokens = cards[1]->Amount();
    EXPECT_TRUE(coins == 50 || coins == 75) << coins;

    // The whole screen has to play on real time.
    Time::SetScale(0);
    reward->Appear();
    RunFor(8);
    // The save began empty, so the balance is the payment itself.
    EXPECT_EQ(Preferences::GetInt("kCoins"), coins);
    EXPECT_EQ(Preferences::GetInt("kTokens"), tokens);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace nightjar
