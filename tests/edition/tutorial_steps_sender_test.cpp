#include "edition/analytics/tutorial_steps_sender.h"

#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "levels/tutorial/ui_tutorial_final_screen.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "playtest/level_entry.h"
#include "support/in_level_test.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"
#include "ui/screens/menu/ui_main_menu.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Four guards in the order the registry finds them; two of them stand level with each other, nearest the start.
constexpr std::string_view kLevel = R"(
    map: |
      #####E#####
      #.........#
      #.........#
      #.........#
      #.........#
      #.........#
      #.........#
      #.........#
      #####S#####
    guards:
      - {use: enemies/rifleman, at: [2, 2], face: North, name: Far, components: {PatrolModFSM: {patrolMode: Patrol}}}
      - {use: enemies/rifleman, at: [8, 6], face: North, name: NearEast, components: {PatrolModFSM: {patrolMode: Patrol}}}
      - {use: enemies/rifleman, at: [2, 6], face: North, name: NearWest, components: {PatrolModFSM: {patrolMode: Patrol}}}
      - {use: enemies/rifleman, at: [5, 4], face: North, name: Middle, components: {PatrolModFSM: {patrolMode: Patrol}}}
)";

/// Where the hero walks into the exit, from the exit's place.
constexpr Vec3 kBeforeTheDoors{0, 0, -2.1f};

class FunnelTest : public InLevelTest {
protected:
    FunnelTest() { AddFile("levels/four_guards", kLevel); }

    void EnterAt(int pack, int level, std::string_view id = "levels/four_guards")
    {
        playtest::SavePosition(pack, level);
        Enter(id);
    }

    /// The publisher's calls of this name since the last `Forget`, as "argument argument ...".
    std::vector<std::string> Calls(std::string_view name)
    {
        std::vector<std::string> found;
        const std::deque<CallLog::Call>& calls = GetGame().GetPublishers().Log().Calls();
        for (const CallLog::Call& call : std::ranges::subrange(calls.begin() + forgotten, calls.end())) {
            if (call.name != name) {
                continue;
            }
            std::string line;
            for (const nlohmann::ordered_json& argument : call.arguments) {
                line +=
                    (line.empty() ? "" : " ") + (argument.is_string() ? argument.get<std::string>() : argument.dump());
            }
            found.push_back(line);
        }
        return found;
    }

    void Forget() { forgotten = static_cast<std::ptrdiff_t>(GetGame().GetPublishers().Log().Calls().size()); }

    static Ref<EnemyFSM> Guard(std::string_view name)
    {
        const auto named = [name](const Ref<EnemyFSM>& guard) { return guard->GetObject().Name() == name; };
        const List<Ref<EnemyFSM>>& all = EnemyCollection::AllEnemies();
        const auto found = std::ranges::find_if(all, named);
        return found == all.end() ? Ref<EnemyFSM>() : *found;
    }

    static void Kill(Ref<EnemyFSM> guard)
    {
        const Ref<Damageable> body = guard->Get<Damageable>();
        body->DoDamage(body->Health(), {0, 0, 1}, {}, true);
    }

    std::ptrdiff_t forgotten = 0;
};

// Guards are numbered by their place along the level, lowest z first, and level ones in the registry's order. The
// tutorial's steps and a contract's are named apart, and past the last contract told there is no step at all.
TEST_F(FunnelTest, KillsAreNumberedAlongTheLevelAndNamedByContractAndFloor)
{
    struct Case {
        int pack, level;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {0,
         2,
         {"tutorial lvl_3_enemy_3_killed", "tutorial lvl_3_enemy_2_killed", "tutorial lvl_3_enemy_4_killed",
          "tutorial lvl_3_enemy_1_killed"}},
        {2,
         0,
         {"contract_2 lvl_1_enemy_3_killed", "contract_2 lvl_1_enemy_2_killed", "contract_2 lvl_1_enemy_4_killed",
          "contract_2 lvl_1_enemy_1_killed"}},
        {4, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "/" << c.level);
        EnterAt(c.pack, c.level);
        const List<Ref<EnemyFSM>>& found = EnemyCollection::AllEnemies();

        ASSERT_LT(found.IndexOf(Guard("NearEast")), found.IndexOf(Guard("NearWest")));
        Forget();
        for (const std::string_view guard : {"Middle", "NearWest", "Far", "NearEast"}) {
            Kill(Guard(guard));
        }
        RunFrames(2);
        EXPECT_THAT(Calls("TutorialStep"), ElementsAreArray(c.steps));
        EXPECT_EQ(Find("Analytics/TutorialSteps")->IsActive(), c.pack <= 3);
    }
}

TEST_F(FunnelTest, AGuardWhoCameLaterHasNoNumberAndSendsNothing)
{
    EnterAt(1, 1);
    const Ref<EnemyFSM> late = Spawn<EnemyFSM>("enemies/rifleman", {5, 0, -3});
    RunFrames(2);
    Forget();
    Kill(late);
    Kill(Guard("Far"));
    RunFrames(2);
    EXPECT_THAT(Calls("TutorialStep"), ElementsAre("contract_1 lvl_2_enemy_4_killed"));
}

// The game is said to have loaded once for each installation. The first floor of a contract opens with its shop, so
// its closing is not told there; a card taken is, once a floor.
TEST_F(FunnelTest, TheFirstLoadIsToldOnceAndTheShopOnlyPastAContractsFirstFloor)
{
    struct Case {
        int pack, level;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {0, 0, {"tutorial lvl_1_game_loaded", "tutorial lvl_1_shopitem_picked"}},
        {0, 0, {"tutorial lvl_1_shopitem_picked"}},
        {1, 2, {"contract_1 lvl_3_shopitem_picked", "contract_1 lvl_3_shop_closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "/" << c.level);
        Forget();
        EnterAt(c.pack, c.level);
        const Ref<UIProposalScreen> shop = Find<UIProposalScreen>("UICanvasStaticLower/Proposal");
        shop->EventItemAcquire.Raise({}, false);
        shop->EventItemAcquire.Raise({}, true);
        shop->EventClose.Raise();
        EXPECT_THAT(Calls("TutorialStep"), ElementsAreArray(c.steps));
    }
    EXPECT_EQ(Preferences::GetInt(TutorialStepsSender::PREF_FIRST_LOAD), 1);
}

// A tutorial that ends at an exit asks there for a rating, if it never has, before its farewell; the exit, which the
// core scene cannot name, is the level's own, and each screen is told as it closes.
TEST_F(FunnelTest, ATutorialEndingAtAnExitTellsTheRatingAndTheFarewell)
{
    AddFile("contracts/tutorial", R"(
        class: LevelPack
        packMetaData: contracts/targets/dummy
        levelsQueue: [levels/four_guards, levels/four_guards]
    )");
    struct Case {
        bool asked;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {false, {"tutorial lvl_2_elevator_risen", "tutorial lvl_2_rateus_ended", "tutorial lvl_2_tutor_next_press"}},
        {true, {"tutorial lvl_2_elevator_risen", "tutorial lvl_2_tutor_next_press"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        UIRateUsScreen::SetRateShown(c.asked);
        EnterAt(0, 1);
        Find<UIMainMenu>("UICanvasStaticLower/MainMenu")->OnTap();
        RunFor(1);
        Forget();
        Hero().SetPosition(PositionOf(LevelEndNode::Instance()) + kBeforeTheDoors);
        RunFor(2);
        const Ref<UITutorialFinalScreen> farewell = Find<UITutorialFinalScreen>("UICanvasStaticLower/TutorialEnd");
        ASSERT_TRUE(farewell->GetObject().IsActive());
        farewell->Continue();
        RunFor(2);
        EXPECT_THAT(Calls("TutorialStep"), ElementsAreArray(c.steps));
        EXPECT_TRUE(UIRateUsScreen::IsRateShown());
    }
}

// The level's start is reported by its number across all contracts, once, however often it is played; the banner
// waits until the player has been asked for a rating.
TEST_F(FunnelTest, ALevelStartIsReportedOnceAndTheBannerOnlyAfterTheRatePrompt)
{
    EnterAt(1, 1);
    const int number = LevelManager::Instance()->GetLevelLinearIndex() + 1;
    ASSERT_GT(number, 2);
    EXPECT_THAT(Calls("LevelStarted"), ElementsAre(std::to_string(number)));
    EXPECT_THAT(Calls("ShowBanner"), IsEmpty());

    UIRateUsScreen::SetRateShown(true);
    EnterAt(1, 1);
    EnterAt(1, 2);
    EXPECT_THAT(Calls("LevelStarted"), ElementsAre(std::to_string(number), std::to_string(number + 1)));
    EXPECT_EQ(Calls("ShowBanner").size(), 2);
}

}  // namespace
}  // namespace nightjar
