#include "services/config/remote_config_initter.h"
#include "units/enemies/guard_test.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_transmitter.h"
#include "units/tuning/tuning_sheet.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using JohnnyTest = GuardTest;

TEST_F(JohnnyTest, IgnoresANoiseThatIsHisOwnTooNearOrTooFar)
{
    Post("rifleman");
    const auto hears = [&](float distance, Ref<IHittable> source = {}) {
        // Back to patrolling first, or a noise heard in an earlier call would make this one look
        // heard too.
        guard->SwitchCurrent(guard->moving);
        NoiseTransmitter::Instance()->RaiseNoise(guard->Position() + kRight * distance, source);
        return guard->Current() == guard->hearing;
    };
    EXPECT_FALSE(hears(0.9f));
    EXPECT_TRUE(hears(1.1f));
    EXPECT_TRUE(hears(4.4f));
    EXPECT_FALSE(hears(4.6f));
    // A distance of 2 is well within earshot, so only the source, his own damageable, can explain
    // the silence.
    EXPECT_FALSE(hears(2, guard->damageable));
}

TEST_F(JohnnyTest, OnlyAGuaranteedNoiseDistractsOneWhoShoots)
{
    Post("rifleman");
    Add(UnitRole::Player, {0, 0, 3});
    RunFrames(5);
    NoiseTransmitter::Instance()->RaiseNoise(kPost + kRight * 2.0f);
    guard->Alert(kPost);
    EXPECT_EQ(guard->Current(), guard->shooting);

    // The guard who ignored both calls above turns at once, with no frame in between.
    guard.As<JohnnyFSM>()->HearGuranteed({});
    EXPECT_EQ(guard->Current(), guard->hearing);
}

TEST_F(JohnnyTest, ADeathShutsHimDownBeforeAnyoneHearsOfItAndEndsHisTurn)
{
    Post("rifleman");
    // The noise is behind him and no frame runs before the hit, so he still faces north. A turn
    // that outlived him would show in the yaw after a second.
    guard->hearing->Hear(kPost + kBack * 3.0f);
    std::vector<std::string> heard;
    EnemyCollection::Instance()->EventEnemyKill.Add(this, [&] {
        // Looks at the guard while the kill is being announced, which is when he and his shooting
        // must already be disabled.
        heard.emplace_back(guard->IsEnabled() || guard->shooting->IsEnabled() ? "kill, still running" : "kill");
    });
    guard->EventDeath.Add(this, [&] { heard.emplace_back("death"); });

    guard->GetHit(HitType::Indirect, nullptr, 1, kForward);
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("kill", "death"));
    EXPECT_LT(TurnTo(0), 1);
}

TEST_F(JohnnyTest, TheGemGuardListensButNeverShoots)
{
    Load("{use: enemies/rifleman, at: [8, 10], face: North, "
         "components: {JohnnyFSM: remove, GemJohnnyFSM: {id: Rifleman}}}");
    BeginPlay();
    const StandIn& hero = Add(UnitRole::Player, {0, 0, 3});
    RunFor(2);
    EXPECT_TRUE(hero.hitTimes.empty());

    NoiseTransmitter::Instance()->RaiseNoise(hero.position);
    EXPECT_EQ(guard->Current(), guard->hearing);
    RunUntil([&] { return guard->Current() == guard->moving; });
}

TEST_F(JohnnyTest, TakesTheSheetOfTheRemoteModeOrElseTheFirst)
{
    Post("rifleman");
    Content::AddFile("tuning/AdaptiveData_1.csv", Replace(*TuningSheet::Read(0), "\n0,4.5,", "\n0,3,"));
    for (const auto& [mode, distance] : {std::pair{1, 3.0f}, {7, 4.5f}}) {
        // Mode 1 has a sheet and reads 3. Mode 7 has none and must go back to 4.5, which also
        // shows that the 3 of the first pass is not kept.
        RemoteConfigInitter::CurrentAdaptiveModeIndex = mode;
        // The sheet is read before the modules are set up, as it is the setup that brings the new
        // distance to targeting.
        guard->ReadGoogleDocConfig();
        guard->SetupAllDataUsers();
        EXPECT_EQ(guard->targeting->GetDistance(), distance);
    }
}

TEST_F(JohnnyTest, OneWithoutRowsStandsIdleAndTheOthersGoOn)
{
    Post("rifleman", "{use: enemies/gunner, at: [9, 10], face: North, name: Odd}");
    Content::Load<TargetingDataCollection>("tuning/rows/Targeting")->SetDataByID(nullptr, "Gunner");
    // The row is removed after the level has loaded, so the gunner has to be set up again to miss
    // it.
    Find<EnemyFSM>("Odd")->SetupAllDataUsers();
    Add(UnitRole::Player, {0, 0, 3});
    RunFor(1);
    EXPECT_EQ(guard->Current(), guard->shooting);
    EXPECT_FALSE(Find<EnemyFSM>("Odd")->IsEnabled());
}

}  // namespace
}  // namespace nightjar
