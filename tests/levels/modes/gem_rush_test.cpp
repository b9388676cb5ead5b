/*
 * Plays the gem rush level from the intro's camera flight to the result screen and the exit that
 * rises after it. Enter loads the level and hooks counters to its events; LeaveWith then brings
 * the hero to the open result screen, where the claims are tried. Coins collected in the level
 * reach the saved total only through a claim, so payments are measured against coinsBefore.
 */
#include "engine/ui/text.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/flow/level_start_functions.h"
#include "levels/intros/gem_rush_intro.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/economy/money_adder.h"
#include "player/character/attacker_module.h"
#include "support/in_level_test.h"
#include "ui/screens/gem_rush/ui_gem_rush_screen.h"
#include "ui/widgets/ui_button.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/enemies/golden_johnny_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

constexpr Vec3 kBeforeTheDoors{5, 0, -0.7f};
constexpr Vec3 kRunnersMiddle{5, 0, -3};  // of (3, -2) and (7, -4), where they stand when the level opens
constexpr int kGemRushLevel = 5;          // of the night shift

class GemRushTest : public InLevelTest {
protected:
    // The position must be saved before Enter loads a level, so it is set in the constructor.
    GemRushTest() { playtest::SavePosition(1, kGemRushLevel); }

    // The counters are hooked up after the level has loaded, so a start that happens during
    // loading is not counted in starts.
    void Enter(std::string_view level = "levels/gem_yard")
    {
        InLevelTest::Enter(level);
        Scenes::Find<LevelFlowController>()->EventGameplayStarted.Add(this, [this] { ++starts; });
        Scenes::Find<LevelFlowController>()->EventLevelCompleted.Add(this, [this] { ++completions; });
        exit = LevelEndNode::Instance();
        exit->eventRise.Add(this, [this] { ++rises; });
        screen = Find<UIGemRushScreen>("GemRush");
        screen->EventClose.Add(this, [this] { ++closes; });
    }

    /// Play has begun; the hero collects `coins` and walks into the exit, whose result screen then opens.
    void LeaveWith(int coins)
    {
        // Play begins within 3.9 seconds, as the intro test shows, so the flight is over by now.
        RunFor(4.5f);
        coinsBefore = Coins();
        MoneyAdder::Instance()->AddGold(coins, MoneyAdder::kInLevelPlace, MoneyAdder::kCoins);
        // Coins added for the in-level place must not touch the saved total yet.
        EXPECT_EQ(Coins(), coinsBefore);
        Hero().SetPosition(kBeforeTheDoors);
        RunFor(1.2f);
        EXPECT_FALSE(screen->GetObject().IsActive());
        RunFor(1);
        ASSERT_TRUE(screen->GetObject().IsActive());
    }

    /// Each figure that the collected amount shows, from the one it shows now until the screen has faded.
    std::vector<std::string> Figures()
    {
        // The list opens with the figure already on show and gains an entry only when the text
        // changes, so frames without a change leave no trace.
        const Ref<Text> figure = Find<Text>("GemRush/Collected/Amount/Figure");
        std::vector<std::string> shown{figure->GetText()};
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            if (figure->GetText() != shown.back()) {
                shown.push_back(figure->GetText());
            }
        }
        return shown;
    }

    static int Coins() { return Preferences::GetInt("kCoins"); }
    static Vec3 CameraAt() { return CameraController2::Instance()->GetTransform().Position(); }

    Ref<LevelEndNode> exit;
    Ref<UIGemRushScreen> screen;
    int coinsBefore = 0;
    int starts = 0;
    int completions = 0;
    int rises = 0;
    int closes = 0;
};

TEST_F(GemRushTest, TheIntroLooksOverTheRunnersAndPlayBeginsWithoutAMenu)
{
    Enter();
    EXPECT_FALSE(GameConnector::PlayerAttacker()->Crawling);
    EXPECT_FALSE(AlertEnabler::Instance()->HasSound());

    RunFor(1.5f);
    EXPECT_LT(Distance(CameraAt(), kRunnersMiddle), 0.05f);
    const Ref<Text> title = Find<Text>("IntroTitle/Gems");
    EXPECT_TRUE(title->GetObject().IsActive());
    EXPECT_EQ(title->GetText(), "FIND THEM ALL!");
    EXPECT_EQ(starts, 0);

    // Meanwhile the runners have set off; the camera comes back to where the hero stands now.
    Hero().SetPosition({2, 0, -9});
    RunFor(2.4f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Find("MainMenu")->IsActive());
    // The camera's height is set to 0 because only its place over the ground is compared with the
    // hero's.
    EXPECT_LT(Distance(WithY(CameraAt(), 0), {2, 0, -9}), 0.5f);
}

TEST_F(GemRushTest, WithNoRunnerToLookAtPlayBeginsWithoutAFlight)
{
    Enter("levels/bare_vault");
    // Asks the level itself, because play has already begun when Enter returns and starts would
    // have missed it.
    EXPECT_TRUE(LevelStartFunctions::Instance()->GameplayStarted());
    EXPECT_TRUE(CameraController2::Instance()->IsEnabled());
    EXPECT_FALSE(Find("IntroTitle")->IsActive());
}

TEST_F(GemRushTest, TheMiddleOfTheRunners)
{
    Enter();
    const List<Ref<GoldenJohnnyFSM>> runners = Scenes::FindAll<GoldenJohnnyFSM>();
    runners[0]->GetTransform().SetPosition({0, 0, 10});
    runners[1]->GetTransform().SetPosition({4, 0, 20});
    // Halfway between the two: x is (0 + 4) / 2 = 2 and z is (10 + 20) / 2 = 15. The order in
    // which the runners were found makes no difference.
    EXPECT_EQ(GemRushIntro::GetTargetPosition(runners), Vec3(2, 0, 15));
}

TEST_F(GemRushTest, ThePlainClaimPaysWhatWasCollectedOnceAndTheExitRisesAfterIt)
{
    Enter();
    LeaveWith(7);
    EXPECT_EQ(Find<Text>("GemRush/Collected/Amount/Figure")->GetText(), "7");
    EXPECT_EQ(Find<Text>("GemRush/Triple/Body/Figure")->GetText(), "21");
    RunFor(2);
    // The exit waits for a claim, however long the screen stays open.
    EXPECT_EQ(rises, 0);
    const Ref<UIButton> claim = Find<UIButton>("GemRush/Claim");
    EXPECT_TRUE(claim->GetObject().IsActive());

    claim->FakeClick();
    // Neither a second click nor the triple claim after it may pay again: the total grows by 7,
    // not 14 or 28.
    claim->FakeClick();
    screen->OnClaimx3();
    EXPECT_EQ(Coins() - coinsBefore, 7);
    // The first click has already taken the figure from 7 to 6. The values fit five steps of a
    // whole-number fifth, 7 / 5 = 1, which end at 2; with 120 the step is 24 and the end is 0.
    EXPECT_THAT(Figures(), ElementsAre("6", "5", "4", "3", "2"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Coins() - coinsBefore, 7);
    EXPECT_FALSE(screen->GetObject().IsActive());

    RunFor(4);
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(GemRushTest, TheTripleClaimShowsItsSumBeforeItCountsDown)
{
    Enter();
    LeaveWith(40);
    screen->OnClaimx3();
    EXPECT_THAT(Figures(), ElementsAre("120", "96", "72", "48", "24", "0"));
    EXPECT_EQ(Coins() - coinsBefore, 120);
    EXPECT_EQ(closes, 1);

    // Claimed before the plain claim came, which then stays away.
    EXPECT_FALSE(Find("GemRush/Claim")->IsActiveSelf());
}

TEST_F(GemRushTest, OnlyAHoardersLastBlowSlowsTheGameDown)
{
    Enter();
    RunFor(4.5f);
    // Compared with the scale found in play instead of a fixed 1, so the test holds whatever the
    // level's normal speed is.
    const float base = Time::Scale();
    const auto strikeAt = [this](std::string_view name) {
        const Ref<EnemyFSM> enemy = Find<EnemyFSM>(name);
        // With 1 health left the announced hit would be the last. No damage is done here; the
        // event raised before a hit is enough to start the slow motion.
        EXPECT_EQ(enemy->GetDamageable()->Health(), 1);
        EnemyCollection::Instance()->RaisePrehitEvent(enemy);
        RunFor(0.1f);
    };
    strikeAt("GemGuard");
    EXPECT_EQ(Time::Scale(), base);

    // This blow must leave the hoarder at 1 health, which strikeAt then checks. As it does not
    // kill, the speed stays the same.
    Find<Damageable>("Hoarder")->DoDamage(3, kForward, {});
    RunFor(0.1f);
    EXPECT_EQ(Time::Scale(), base);
    strikeAt("Hoarder");
    EXPECT_LT(Time::Scale(), base);
}

}  // namespace
}  // namespace nightjar
