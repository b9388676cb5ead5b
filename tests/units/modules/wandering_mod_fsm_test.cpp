/*
 * Follows a guard who is drawn off his duty by noises, by a comrade's body or by panic. The tests
 * post him, make a noise or kill the victim, and then wait on his heading, his position or his
 * current state; being back on duty means that the moving module is current again.
 */
#include "units/modules/wandering_mod_fsm.h"

#include "units/body/enemy_ragdoll.h"
#include "units/enemies/guard_test.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {
namespace {

class WanderingTest : public GuardTest {
protected:
    static constexpr std::string_view kVictimAndFarGuard =
        "{use: enemies/rifleman, at: [8, 7.5], name: Victim, face: North}, "
        "{use: enemies/gunner, at: [2, 2], name: Distant, face: North}";

    static void MakeNoise(Vec3 fromPost) { NoiseTransmitter::Instance()->RaiseNoise(kPost + fromPost); }
    static void KillVictim() { Find<Damageable>("Victim")->DoDamage(1, {}, {}, true); }
    bool IsOnDuty() const { return guard->Current() == guard->moving; }
};

TEST_F(WanderingTest, OneWhoDoesNotFollowStaresAndTurnsBackAtHisOwnSpeed)
{
    Post("marksman");
    MakeNoise({3, 0, 0});
    RunUntil([&] { return TurnTo(90) < 0.1f; });
    // Waits for the first sign of turning back, so that the stare itself is not timed.
    RunUntil([&] { return TurnTo(90) > 0.2f; });

    const float speed = RowOf<WanderingModData>(*guard->hearing).heardRotationSpeed;
    // The way back from 90 to 0 is a quarter turn, hence 90 / speed seconds.
    EXPECT_NEAR(RunUntil([&] { return IsOnDuty(); }), 90 / speed, 0.05f);
    EXPECT_LT(TurnTo(0), 1);
    EXPECT_TRUE(IsAt(kPost));
}

TEST_F(WanderingTest, ASecondNoiseTurnsHimOnlyOnceHeIsWalkingAndAnAlarmLeavesHimOnHisWay)
{
    Post("rifleman");
    MakeNoise({4, 0, 0});
    RunFor(0.5f);
    // Comes while he is still busy with the first noise. He reaches the spot to his right all the
    // same, so this one was ignored.
    MakeNoise({-3, 0, 0});
    RunUntil([&] { return IsAt(kPost + kRight); });
    MakeNoise({1, 0, 4});
    RunUntil([&] { return IsAt(kPost + Vec3(1, 0, 1)); });

    guard->Alert({});
    EXPECT_TRUE(guard->hearing->IsAlerted());
    // He has 1.4 m left on the same line; stopping for the alarm would take him past the second
    // allowed.
    EXPECT_LT(RunUntil([&] { return IsAt(kPost + Vec3(1, 0, 2.4f)); }), 1);
}

TEST_F(WanderingTest, ABodyRaisesTheAlarmForAllAndOnlyOnce)
{
    Post("rifleman", kVictimAndFarGuard);
    KillVictim();
    const Ref<EnemyFSM> far = Find<EnemyFSM>("Distant");
    EXPECT_NEAR(RunUntil([&] { return far->hearing->IsAlerted(); }),
                RowOf<WanderingModData>(*guard->hearing).timeToAlertOthers, 0.3f);
    EXPECT_TRUE(EnemyCollection::Instance()->IsBodySeen(Find<EnemyFSM>("Victim")));

    // Put back on duty with the body still lying there, he must not react to it again.
    guard->SwitchCurrent(guard->moving);
    RunFor(1);
    EXPECT_TRUE(IsOnDuty());
}

TEST_F(WanderingTest, AHiddenBodyIsNeverFound)
{
    Post("rifleman", kVictimAndFarGuard);
    Find<EnemyRagdoll>("Victim")->SetHideBody(true);
    KillVictim();
    RunFor(1);
    EXPECT_TRUE(IsOnDuty());
}

TEST_F(WanderingTest, InPanicHeRunsToTheNearestComradeByHimself)
{
    Post("rifleman", "{use: enemies/gunner, at: [2, 10]}, {use: enemies/gunner, at: [13, 10]}");
    // With the guard himself disabled, the wandering module has to do the running. The comrades
    // stand 6 m to the west and 5 m to the east, so he must go east.
    guard->SetEnabled(false);
    guard->Get<WanderingModFSM>()->Panic(8);
    EXPECT_LT(RunUntil([&] { return guard->Position().x > 11; }), 1.2f);
}

}  // namespace
}  // namespace nightjar
