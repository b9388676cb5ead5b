/*
 * Tests guards with behaviour of their own: a hoarder who drops coins, a bruiser with hit phases,
 * a bouncer with a hat, a deserter, a golden runner and a lookout. Each test builds a level around
 * one guard, strikes, alerts or steps him, and follows the outcome through his current module, his
 * health, his yaw or the objects he leaves behind. The deserter and the golden runner get level
 * texts written here, as they need a placed hatch or goal beside the guards that Load can list.
 */
#include "engine/physics/collider.h"
#include "meta/pickups/coin_drop.h"
#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/enemies/guard_test.h"
#include "units/enemies/johnny_fsm.h"
#include "units/modules/sweep_mod_fsm.h"
#include "units/modules/wandering_to_hatch_mod_fsm.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class GuardVariantsTest : public GuardTest {
protected:
    /// The coins that the hoarder has let fall, not those of his loot.
    static long Dropped()
    {
        return std::ranges::count_if(Scenes::FindAll<CoinDrop>(), [](const Ref<CoinDrop>& coin) {
            return coin->GetObject().Name() == "dropped_coin";
        });
    }

    /// The times, from now, at which coins fall over so many seconds.
    std::vector<float> CoinTimes(float seconds)
    {
        std::vector<float> times;
        for (float time = 0; time < seconds; time += kFrame) {
            const long before = Dropped();
            RunFrames();
            // One entry for each coin gained in the frame, so two coins that fall together give
            // the same time twice. The time is that of the frame's start: a coin that falls in the
            // first frame counts as 0.
            for (long coin = before; coin < Dropped(); ++coin) {
                times.push_back(time);
            }
        }
        return times;
    }

    // Pointwise also compares the lengths, so a coin too many fails even when the others are on
    // time.
    static auto Near(std::initializer_list<float> times) { return testing::Pointwise(FloatNear(0.02f), times); }

    static void Strike(EnemyFSM& guard) { guard.damageable->DoDamage(1, kForward, kForward); }

    /// A deserter at the post, and his hatch a step ahead of him. Play has begun.
    Ref<Object> PostDeserter()
    {
        // The second number of a place in the text is its distance along negative z: [8, 10] is
        // kPost, {8, 0, -10}, and a hatch at [8, 8.8] lies 1.2 to the north of it.
        AddFile("levels/escape",
                fmt::format("{}guards: [{{use: enemies/deserter, at: [8, 10], face: North, components: "
                            "{{PatrolModFSM: {{patrolMode: Patrol}}, WanderingToHatchModFSM: "
                            "{{hatch: /Placed/Hatch}}}}}}]\nplace: [{{use: props/hatch, at: [8, 8.8], "
                            "name: Hatch}}]",
                            *Content::ReadText("levels/guard_hall.yaml")));
        Preferences::SetInt(GuidFightScreen::kShownKey, 1);
        playtest::EnterLevel("levels/escape");
        RunFor(3);
        guard = Scenes::Find<EnemyFSM>();
        BeginPlay();
        return Scenes::FindObject("Hatch");
    }
};

TEST_F(GuardVariantsTest, AHoarderDropsARunOfCoinsAtEachBlowAndLaterRunsFallOnePerFrame)
{
    Load("{use: enemies/hoarder, at: [8, 10], face: North, components: {PatrolModFSM: {patrolMode: Patrol}, "
         "GemHoarderFSM: {moneyPoopedOnRun: 2, poopPeriod: 0.5}}}");
    BeginPlay();
    EXPECT_EQ(CoinTimes(1), std::vector<float>{});

    Strike(*guard);
    // With moneyPoopedOnRun at 2 and a period of 0.5 s, three coins fall, at 0, 0.5 and 1 s. The
    // window of 2 s is long enough to show a fourth at 1.5 s.
    EXPECT_THAT(CoinTimes(2), Near({0, 0.5f, 1}));
    Strike(*guard);
    // The first run is over by now, and this one ignores poopPeriod: its three coins fall in three
    // successive frames.
    EXPECT_THAT(CoinTimes(1), Near({0, kFrame, 2 * kFrame}));
}

TEST_F(GuardVariantsTest, AHitPhaseEndsInASearchOfTheSpotWhereHeWasStruck)
{
    Post("bruiser");
    Strike(*guard);
    EXPECT_EQ(guard->Current(), guard->Get<BossPhasesModFSM>());
    guard->Alert(kPost + kRight * 3.0f);  // the alarm waits for the phase
    EXPECT_EQ(guard->Current(), guard->Get<BossPhasesModFSM>());
    RunUntil([&] { return guard->Current() == guard->hearing; });
}

TEST_F(GuardVariantsTest, TheFirstBlowAloneKnocksTheHeavyGuardsHatOffAndItLiesAbout3Seconds)
{
    Post("bouncer");
    const Ref<Collider> hat = Find<Collider>("Hat");
    const auto height = [&] { return hat->GetTransform().Position().y; };
    std::vector<bool> catches;
    // The waits add up, so a change to one of them shifts each later sample as well.
    const auto catchesAfter = [&](float seconds) {
        RunFor(seconds);
        catches.push_back(hat->IsEnabled());
    };

    Strike(*guard);
    EXPECT_FALSE(hat->GetTransform().IsUnder(guard->GetTransform()));
    catchesAfter(0.05f);
    catchesAfter(0.1f);
    catchesAfter(1.85f);
    const float lying = height();
    // Had this blow restarted the hat's time, its collider would still be enabled at 3.05 s and
    // the last sample would be true.
    Strike(*guard);  // at 2 s: the second blow leaves it where it lies
    catchesAfter(0.5f);
    EXPECT_NEAR(height(), lying, 0.01f);
    catchesAfter(0.45f);
    catchesAfter(0.1f);
    EXPECT_THAT(catches, ElementsAre(false, true, true, true, true, false));  // at 0.05, 0.15, 2, 2.5, 2.95, 3.05 s
    RunFor(1);
    EXPECT_LT(height(), 0);  // with nothing to catch on, it sinks out of sight
}

TEST_F(GuardVariantsTest, ADeserterInHisHatchIsOutOfReachAndGone)
{
    const Ref<Object> hatch = PostDeserter();
    const auto escape = guard->hearing.As<WanderingToHatchModFSM>();
    guard.As<JohnnyFSM>()->HearGuranteed(hatch->GetTransform().Position());
    EXPECT_TRUE(escape->CanBeHit(kForward));
    // He can be hit while he walks. From the moment CanBeHit turns false, a blow must leave his
    // health at its maximum.
    RunUntil([&] { return !escape->CanBeHit(kForward); });
    Strike(*guard);
    EXPECT_EQ(guard->damageable->Health(), guard->damageable->HealthMax());

    RunFor(0.6f);
    EXPECT_FALSE(guard->IsEnabled());
    EXPECT_TRUE(hatch->IsActive());
    // The guard is disabled within 0.6 s of going out of reach while the hatch is still there, and
    // the hatch is gone by 1.9 s. Died stays false, so an escape does not count as a kill.
    RunFor(1.3f);
    EXPECT_FALSE(hatch->IsActive());
    EXPECT_FALSE(guard->damageable->Died());
}

TEST_F(GuardVariantsTest, TheHatchClosesOnADeserterWhoDiesOnHisWay)
{
    const Ref<Object> hatch = PostDeserter();
    guard->damageable->DoDamage(1, kForward, kForward, true);
    RunFor(1.2f);
    EXPECT_TRUE(hatch->IsActive());
    // No noise has sent him to the hatch, and it goes all the same, between 1.2 and 1.4 s after
    // the blow.
    RunFor(0.2f);
    EXPECT_FALSE(hatch->IsActive());
}

TEST_F(GuardVariantsTest, TheGoldenRunnerSetsOffAfter3SecondsBeforePlayAndLeavesFootprintsUntilHeArrives)
{
    AddFile("levels/gold", fmt::format("{}guards: [{{use: enemies/golden_runner, at: [8, 10], face: North, components: "
                                       "{{RunAwayModFSM: {{target: /Placed/Goal}}}}}}]\nplace: [{{use: props/hatch, "
                                       "at: [8, 4], name: Goal}}]",
                                       *Content::ReadText("levels/guard_hall.yaml")));
    Preferences::SetInt(GuidFightScreen::kShownKey, 1);
    playtest::EnterLevel("levels/gold");
    RunFrames();
    // Set by hand, because BeginPlay, which does this elsewhere, would also start play, and the
    // run has to happen before that.
    Time::SetScale(1);
    guard = Scenes::Find<EnemyFSM>();
    const auto footprints = [] {
        std::vector<Ref<Transform>> found;
        // The prefix matches both names, left and right. The checks by index below rely on the
        // marks being found in the order they were made.
        for (const Ref<Transform>& mark : Scenes::FindAll<Transform>()) {
            if (mark->GetObject().Name().starts_with("footprint")) {
                found.push_back(mark);
            }
        }
        return found;
    };

    RunFor(2.9f);
    EXPECT_TRUE(IsAt(kPost));
    EXPECT_TRUE(footprints().empty());
    RunUntil([&] { return guard->moving->isFinished(); });
    EXPECT_FALSE(LevelStartFunctions::Instance()->GameplayStarted());
    RunFor(1);
    const std::vector<Ref<Transform>> made = footprints();
    ASSERT_GE(made.size(), 8);  // one each spawnStep of the 6 m
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->GetObject().Name(), i % 2 == 0 ? "footprint" : "footprint_right") << i;
    }

    guard->damageable->DoDamage(1, kForward, kForward, true);
    RunFor(0.3f);
    EXPECT_LT(made.back()->LocalScale().x, 1);  // the newest shrinks first
    EXPECT_EQ(made.front()->LocalScale().x, 1);
    RunFor(0.9f);
    // The marks stay in the scene after they have shrunk, so their number is unchanged and only
    // the scale tells.
    EXPECT_EQ(footprints().size(), made.size());
    EXPECT_TRUE(std::ranges::all_of(made, [](const Ref<Transform>& mark) { return mark->LocalScale().x < 0.01f; }));
}

TEST_F(GuardVariantsTest, ASweepStartsAsFarIntoItsSwingAsItsOffsetAndRestsAtHome)
{
    Load("{use: enemies/lookout, at: [8, 10], face: North}");
    auto& row = RowOf<SweepModData>(*guard->moving);
    row.rotationTime = 3;
    row.rotationSpan = 45;
    row.waitTime = 1;
    row.timeOffset = 1;
    // Setup comes after the edits, so that the sweep begins with these values and not those of the
    // sheet.
    guard->moving->Setup(&row);

    // Its timer starts a second back, at -0.86 of the span; it peaks 0.75 s into the sweep and swings to the other side
    // at 2.25 s; the sweep ends 4 s after the first step, at home, where it rests.
    std::vector<float> yaws;
    int steps = 0;
    // The numbers are running totals of steps of 0.01 s, so the samples are at 0.01, 1.75, 3.25,
    // 4.01 and 4.95 s. The last falls inside the rest of 1 s that follows the sweep.
    for (const int until : {1, 175, 325, 401, 495}) {
        for (; steps < until; ++steps) {
            guard->moving->Act(0.01f);
        }
        // Measured as a signed turn from north, so that a yaw of 315 reads as -45.
        yaws.push_back(DeltaAngle(0, Yaw::Of(guard->GetTransform())));
    }
    EXPECT_THAT(yaws, testing::Pointwise(FloatNear(1.5f), {-0.86f * 45, 45.0f, -45.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace nightjar
