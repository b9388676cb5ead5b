/*
 * Plays the boss fight against a real level and watches the phase that a blow sets off: a stun, a
 * run to the next post, then a return to patrol on the next route. BossTest starts the fight in
 * SetUp, so its tests begin with the boss already patrolling, and InPhase tells whether the
 * running state is the current one. BossKillTest loads a boss and a guard of its own and records
 * haptics, so that the two deaths can be compared.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/platform/simulated_device.h"
#include "engine/render/renderer.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/bosses/boss_runner_mod_fsm.h"
#include "units/enemies/guard_test.h"

namespace nightjar {
namespace {

/// The night chief in the bare hall, with four routes and three posts. His fight has started.
class BossTest : public GuardTest {
protected:
    // These are the Posts of the route in SetUp as world positions: the level's [4, 10] becomes x
    // 4 and z -10.
    static constexpr std::array kPosts{Vec3{4, 0, -10}, Vec3{12, 0, -10}, Vec3{8, 0, -6}};

    void SetUp() override
    {
        Load("{use: enemies/bosses/shotgun_boss, at: [8, 10], face: North, name: Chief, routes: {"
             "Posts: [[4, 10], [12, 10], [8, 6]], Group0: [[6, 12], [10, 12]], Group1: [[3, 7], [3, 13]], "
             "Group2: [[13, 7], [13, 13]], Group3: [[6, 14], [10, 14]]}}");
        BeginPlay();
        boss = guard.As<BossBaseFSM>();
        runner = guard->Get<BossRunnerModFSM>();
        boss->StartFight();
    }

    void Strike() const { guard->damageable->DoDamage(1, kForward, kForward, true); }
    bool InPhase() const { return guard->Current() == runner; }
    Ref<NavAgent> Agent() const { return guard->Get<NavAgent>(); }
    Ref<Renderer> Cone() const { return guard->GetTransform().Find("Cone")->Get<Renderer>(); }

    Ref<BossBaseFSM> boss;
    Ref<BossRunnerModFSM> runner;
};

TEST_F(BossTest, EachBlowSendsHimToHisNextPostAndToHisNextRouteAndPastTheLastHeKeepsToBoth)
{
    // Blows 0 to 3 lead to posts 0, 1, 2, 2 and to routes 1, 2, 3, 3, since both indices stop at
    // their last entry.
    for (int blow = 0; blow < 4; ++blow) {
        SCOPED_TRACE(testing::Message() << "blow " << blow);
        if (blow < 2) {
            Strike();
        } else {
            // Hits that take nothing, so that he outlives his posts.
            guard->SwitchCurrent(runner);
            // Calling Hit on the state itself bypasses the health, so the state has to be made
            // current by hand first.
            runner->Hit(kForward);
        }
        ASSERT_TRUE(InPhase());
        RunUntil([&] { return !InPhase(); });
        EXPECT_TRUE(IsAt(kPosts[std::min(blow, 2)]));
        EXPECT_LT(TurnTo(0), 1);  // the post's own heading
        EXPECT_EQ(boss->CurrentPatrolPointsGroup(), std::min(blow + 1, 3));
    }
    // Only the two real strikes cost him a point each.
    EXPECT_EQ(guard->damageable->Health(), 2);
}

TEST_F(BossTest, AnotherBlowDuringThePhaseStillGivesHimBackHisConeWhenItEnds)
{
    ASSERT_TRUE(Cone()->IsEnabled());
    Strike();
    RunFor(0.3f);
    EXPECT_FALSE(Cone()->IsEnabled());
    // The second entry finds the cone already off. A phase that merely put back what it found on
    // entering would leave him without it for good.
    guard->SwitchCurrent(runner);
    runner->Hit(kForward);
    RunUntil([&] { return !InPhase(); });
    EXPECT_TRUE(Cone()->IsEnabled());
}

TEST_F(BossTest, AStunOfNoLengthEndsAtTheNextStepAndHisDeathOnTheWayStopsHisAgent)
{
    // The stun length is changed before the blow that uses it. Even at 0 the agent is off right
    // after the strike and comes back only with the next frame.
    RowOf<BossRunnerModData>(*runner).hitStunTime = 0;
    Strike();
    EXPECT_FALSE(Agent()->IsEnabled());
    RunFrames();
    EXPECT_TRUE(Agent()->IsEnabled());
    RunFor(0.3f);
    ASSERT_TRUE(InPhase());
    // He is on the run with his agent on, and ten points are more than he has left; dying must
    // switch the agent off within the call.
    guard->damageable->DoDamage(10, kForward, kForward, true);
    EXPECT_FALSE(Agent()->IsEnabled());
}

TEST_F(BossTest, HeCannotBeStruckWhileHeRunsNorForAMomentAfter)
{
    const auto canBeHit = [&] { return guard->damageable->CanBeHit(kBack); };
    EXPECT_TRUE(canBeHit());
    Strike();
    RunFor(0.5f);
    EXPECT_FALSE(canBeHit());
    RunUntil([&] { return !InPhase(); });
    EXPECT_FALSE(canBeHit());
    // The clock starts at the end of the phase, so this measures only the extra protection, about
    // half a second.
    EXPECT_NEAR(RunUntil(canBeHit), 0.5f, 0.03f);
}

TEST_F(BossTest, TheAlarmLeavesHimOnHisRoundAndBeforeHisFightHeStandsIdle)
{
    boss->Alert(kPost + kRight * 2.0f);
    EXPECT_EQ(guard->Current(), guard->GetMovement());

    // Deactivated, he is as before his fight and must not walk his route: after two seconds he is
    // where he stood.
    boss->SetActive(false);
    const Vec3 standing = guard->Position();
    RunFor(2);
    EXPECT_TRUE(IsAt(standing));
}

/// The chief and one of his guards, on a device that notes what the hero's hand is made to feel.
class BossKillTest : public SimulatedDevice, public GuardTest {
protected:
    BossKillTest() : GuardTest(OptionsWith(*this)) {}

    static EngineOptions OptionsWith(DeviceBackend& device)
    {
        EngineOptions options = DefaultOptions();
        options.device = &device;
        return options;
    }

    /// What the killing blow made the hand feel.
    std::vector<HapticPreset> FeltAsDies(const Ref<EnemyFSM>& enemy)
    {
        // The record keeps growing over the test, so only the entries from this index on belong to
        // this blow.
        const std::size_t before = haptics.size();
        enemy->damageable->DoDamage(1000, kForward, kForward, true);
        return {haptics.begin() + static_cast<std::ptrdiff_t>(before), haptics.end()};
    }
};

TEST_F(BossKillTest, TheChiefFallsWithASuccessWhereHisGuardFallsWithAnImpact)
{
    Load("{use: enemies/bosses/shotgun_boss, at: [8, 10], face: North, routes: {Posts: [[4, 10], [12, 10], [8, 6]]}}, "
         "{use: enemies/rifleman, at: [3, 14], face: North}");
    BeginPlay();
    Ref<BossBaseFSM> boss;
    Ref<EnemyFSM> henchman;
    // The search by base type returns the boss too; the cast tells him from his guard, whatever
    // the order.
    for (const Ref<EnemyFSM>& enemy : Scenes::FindAll<EnemyFSM>()) {
        if (const Ref<BossBaseFSM> chief = enemy.As<BossBaseFSM>()) {
            boss = chief;
        } else {
            henchman = enemy;
        }
    }
    ASSERT_TRUE(boss && henchman);
    boss->StartFight();

    EXPECT_THAT(FeltAsDies(henchman), testing::ElementsAre(HapticPreset::MediumImpact));
    EXPECT_THAT(FeltAsDies(boss), testing::ElementsAre(HapticPreset::Success));
}

}  // namespace
}  // namespace nightjar
