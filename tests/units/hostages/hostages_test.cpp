/*
 * Follows hostages from the cage to the exit and on to the next floor. Enter writes the saved
 * contract, loads the level, starts gameplay and counts the takes and failures that the events
 * report. Tests then place the hero beside a cage, wait out the opening, and read the hostage's
 * state and role, the mode's queue, the exit and the saved preferences. The last test drives the
 * QueuePositionsCalculator by hand, step by step.
 */
#include "engine/prefs/preferences.h"
#include "foundation/variables/variables.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/modes/game_mode_controller.h"
#include "levels/modes/game_mode_hostages.h"
#include "levels/set_pieces/level_end_node.h"
#include "support/in_level_test.h"
#include "units/body/damageable.h"
#include "units/hostages/cage_breaker.h"
#include "units/hostages/hostage_ai.h"
#include "units/hostages/hostage_elevator_spawner.h"
#include "units/hostages/hostages_save_load_functions.h"
#include "units/hostages/queue_positions_calculator.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

using State = HostageAI::HostageState;
using Sex = HostageAI::Sex;

constexpr float kFreeRadius = 1.6f;  // as the captives are authored
// Seconds from the hero's arrival beside a cage to the hostage's freedom.
constexpr float kFreeDelay = 0.9f;
// The time handed to the queue calculator at each step, so 250 steps make 5 s.
constexpr float kStep = 0.02f;

/// A floor of the rescue contract that is neither its first nor its last, with three empty cages.
class HostagesTest : public InLevelTest {
protected:
    void Enter(int carried = 0, std::string_view sexes = "")
    {
        // All three values are saved before the level is entered, because the mode makes its
        // arrivals from them as the floor starts.
        playtest::SavePosition(kRescuePack, 1);
        Preferences::SetInt(HostagesSaveLoadFunctions::PREF_HOSTAGES_AMOUNT, carried);
        Preferences::SetText(HostagesSaveLoadFunctions::PREF_SEXES, sexes);
        InLevelTest::Enter("levels/hostage_cells");
        // A test may enter more than once, and the cells of the former level must not stay in the
        // list.
        takes = 0;
        cells.clear();
        Scenes::Find<LevelFlowController>()->EventLevelFailed.Add(this, [this](bool) { ++failures; });
        mode = Scenes::Find<GameModeController>()->Mode().As<GameModeHostages>();
        mode->EventStartGameplay.Raise();
        // Arrivals are in the queue before any cage opens. Their takes are counted too, so that a
        // test can show that there are none.
        for (const Ref<HostageAI>& hostage : mode->HostageQueue()) {
            hostage->EventTake.Add(this, [this](Ref<IUnit>) { ++takes; });
        }
        for (const std::string_view cell : {"CellA", "CellB", "CellC"}) {
            // The order matters: tests speak of the cages as cells[0] to cells[2].
            cells.push_back(Find<HostageAI>(cell));
            cells.back()->EventTake.Add(this, [this](Ref<IUnit>) { ++takes; });
        }
    }

    /// Beside a cage, at `offset` from the hostage's middle.
    static void StandBy(const HostageAI& hostage, float offset)
    {
        Hero().SetPosition(hostage.Position() + Vec3(offset, 0, 0));
    }

    static void Kill(HostageAI& hostage) { hostage.GetHit(HitType::Projectile, {}, 10, {0, 0, 1}); }
    /// A closed exit turns its arrows away.
    static bool Activated() { return Find<Transform>("Arrows/Near")->Euler().y < 90; }

    static List<int> Indexes(const List<Ref<HostageAI>>& hostages)
    {
        List<int> indexes;
        for (const Ref<HostageAI>& hostage : hostages) {
            indexes.push_back(hostage->GetIndex());
        }
        return indexes;
    }

    static constexpr int kRescuePack = 3;

    Ref<GameModeHostages> mode;
    List<Ref<HostageAI>> cells;
    int takes = 0;
    int failures = 0;
};

TEST_F(HostagesTest, TheHeroFreesACaptiveOnlyWithinItsRadiusAndOnlyOnce)
{
    Enter();
    HostageAI& hostage = *cells[0];
    StandBy(hostage, kFreeRadius + 0.05f);
    // Longer than the delay of 0.9 s, so only the distance of 1.65 can be what keeps the cage
    // shut.
    RunFor(1);
    EXPECT_EQ(hostage.State(), State::Locked);
    EXPECT_EQ(hostage.Role(), UnitRole::None);

    StandBy(hostage, kFreeRadius - 0.05f);
    RunFor(kFreeDelay - 0.1f);
    EXPECT_EQ(hostage.State(), State::Locked);
    // At 0.8 s the hostage is still locked, but the breaker is already gone from the cage.
    EXPECT_FALSE(Find<Transform>("CellA")->GetInChildren<CageBreaker>());  // it has dropped off
    RunFor(0.2f);
    EXPECT_EQ(hostage.State(), State::Free);
    EXPECT_EQ(hostage.Role(), UnitRole::Hostage);
    StandBy(hostage, 0.5f);
    // The hero stands even closer for longer than two delays, and the take must not be raised
    // again.
    RunFor(2);
    EXPECT_EQ(takes, 1);
    EXPECT_THAT(mode->HostageQueue(), ElementsAre(cells[0]));
}

// A shot that lands while the cage is still opening leaves a body that must stay where it fell.
TEST_F(HostagesTest, OneKilledWhileItsCageOpensIsNeverFreed)
{
    Enter();
    HostageAI& hostage = *cells[0];
    StandBy(hostage, 1);
    RunFor(0.2f);
    Kill(hostage);
    // The hit comes 0.2 s into the opening. This wait of 1.4 s goes well past the moment when the
    // cage would have set him free.
    RunFor(kFreeDelay + 0.5f);
    EXPECT_TRUE(hostage.Died());
    EXPECT_EQ(hostage.State(), State::Locked);
    EXPECT_EQ(hostage.Role(), UnitRole::None);
    EXPECT_EQ(takes, 0);
    EXPECT_TRUE(mode->HostageQueue().empty());
    EXPECT_FALSE(Activated());

    Hero().SetPosition({5, 0, -0.7f});  // before the exit's doors
    RunFor(1);
    mode->WinLevel();
    // A win with no follower writes 0, so the dead captive is not carried to the next floor.
    EXPECT_EQ(Preferences::GetInt(HostagesSaveLoadFunctions::PREF_HOSTAGES_AMOUNT), 0);
}

TEST_F(HostagesTest, TheExitOpensWithTheFirstFollowerAndTheFloorIsLostWithTheLast)
{
    Enter();
    RunFor(0.2f);
    EXPECT_FALSE(Activated());
    for (int index = 0; index < 2; ++index) {
        StandBy(*cells[index], 1);
        // Each cage takes 1.1 s, a little over the delay, and the hero leaves it before he goes to
        // the next.
        RunFor(kFreeDelay + 0.2f);
    }
    EXPECT_TRUE(Activated());
    EXPECT_THAT(Indexes(mode->HostageQueue()), ElementsAre(0, 1));

    // One locked captive left: losing the followers closes the exit but does not lose the floor.
    Kill(*cells[0]);
    // The second follower moves from index 1 to 0 within the call itself, with no frame run.
    EXPECT_THAT(Indexes(mode->HostageQueue()), ElementsAre(0));
    Kill(*cells[1]);
    RunFor(0.1f);
    EXPECT_FALSE(Activated());
    EXPECT_EQ(failures, 0);

    // Nobody is left to follow or to free, so this death loses the floor, and it is reported just
    // once.
    Kill(*cells[2]);
    RunFor(0.1f);
    EXPECT_EQ(failures, 1);
}

TEST_F(HostagesTest, FollowersCloseRanksWhenOneOfThemFalls)
{
    Enter();
    for (const Ref<HostageAI>& cell : cells) {
        StandBy(*cell, 1);
        RunFor(kFreeDelay + 0.2f);
    }
    EXPECT_THAT(Indexes(mode->HostageQueue()), ElementsAre(0, 1, 2));
    Kill(*cells[1]);
    EXPECT_THAT(mode->HostageQueue(), ElementsAre(cells[0], cells[2]));
    // The third hostage moves up from index 2 to 1, so the indexes stay without a gap.
    EXPECT_THAT(Indexes(mode->HostageQueue()), ElementsAre(0, 1));
}

// Who left with the hero comes up in the next floor's start elevator, in queue order, with the looks they had.
TEST_F(HostagesTest, AWonFloorCarriesItsFollowersToTheNext)
{
    Enter();
    for (const Ref<HostageAI>& cell : cells) {
        StandBy(*cell, 1);
        RunFor(kFreeDelay + 0.2f);
    }
    // The looks are fixed before the win, as WinLevel writes one letter for each follower in queue
    // order: F, M, M.
    cells[0]->SetSex(Sex::Female);
    cells[1]->SetSex(Sex::Male);
    cells[2]->SetSex(Sex::Male);
    mode->WinLevel();
    EXPECT_EQ(Preferences::GetText(HostagesSaveLoadFunctions::PREF_SEXES), "FMM");
    EXPECT_EQ(Preferences::GetInt(HostagesSaveLoadFunctions::PREF_HOSTAGES_AMOUNT), 3);

    // The same record that the win has just written, now read by a fresh floor.
    Enter(3, "FMM");
    const List<Ref<HostageAI>>& queue = mode->HostageQueue();
    ASSERT_EQ(queue.Count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(queue[index]->GetObject().Name(), fmt::format("arrived num {}", index));
        EXPECT_EQ(queue[index]->GetIndex(), index);
        EXPECT_EQ(queue[index]->State(), State::Arrived);
        // Arrivals are followers without the Hostage role, unlike captives who were freed on this
        // floor.
        EXPECT_EQ(queue[index]->Role(), UnitRole::None);
    }
    EXPECT_EQ(queue[0]->GetSex(), Sex::Female);
    EXPECT_EQ(queue[1]->GetSex(), Sex::Male);
    // The exit is open from the start, since the queue already has followers in it.
    EXPECT_TRUE(Activated());
    EXPECT_EQ(takes, 0);
}

TEST_F(HostagesTest, AShortOrBadRecordLeavesTheRestToChanceAndALongOneIsCappedAtTheCabin)
{
    struct Case {
        int carried;
        std::string_view sexes;
        int spawned;
        List<Sex> written;  // the rest draw theirs
    };
    // The first record lacks a letter for its third hostage. The second has a letter that stands
    // for no sex, and the F after it still counts. The third asks for 20 and gets 11.
    const std::array cases{
        Case{3, "MF", 3, {Sex::Male, Sex::Female}},
        Case{2, "XF", 2, {Sex::Unassigned, Sex::Female}},
        Case{20, "FFFFFFFFFFFFFFFFFFFF", 11, {Sex::Female}},
    };
    for (const Case& test : cases) {
        Enter(test.carried, test.sexes);
        const List<Ref<HostageAI>>& queue = mode->HostageQueue();
        EXPECT_EQ(queue.Count(), test.spawned) << test.sexes;
        for (int index = 0; index < queue.Count(); ++index) {
            const Sex sex = queue[index]->GetSex();
            const Sex written = index < test.written.Count() ? test.written[index] : Sex::Unassigned;
            // Where nothing is listed, any sex will do, but one must have been given. In the last
            // case only the first hostage is held to F.
            EXPECT_TRUE(written == Sex::Unassigned ? sex != Sex::Unassigned : sex == written) << test.sexes << index;
        }
    }
}

TEST_F(HostagesTest, AContractsFirstFloorForgetsWhoWasCarriedBefore)
{
    // Saved by hand, because the fixture's Enter would put the contract at position 1, where the
    // record is kept.
    playtest::SavePosition(kRescuePack, 0);
    Preferences::SetInt(HostagesSaveLoadFunctions::PREF_HOSTAGES_AMOUNT, 2);
    Preferences::SetText(HostagesSaveLoadFunctions::PREF_SEXES, "MM");
    InLevelTest::Enter("levels/hostage_cells");
    EXPECT_TRUE(Scenes::Find<GameModeController>()->Mode().As<GameModeHostages>()->HostageQueue().empty());
    EXPECT_EQ(Preferences::GetInt(HostagesSaveLoadFunctions::PREF_HOSTAGES_AMOUNT), 0);
    EXPECT_EQ(Preferences::GetText(HostagesSaveLoadFunctions::PREF_SEXES), "");
}

// Followers walk in one after another, each its delay later than the one ahead of it.
TEST_F(HostagesTest, TheExitTakesTheFollowersInOneByOne)
{
    Enter();
    int entries = 0;
    LevelEndNode::Instance()->eventEnter.Add(this, [&entries] { ++entries; });
    for (const Ref<HostageAI>& cell : cells) {
        StandBy(*cell, 1);
        RunFor(kFreeDelay + 0.2f);
    }
    Hero().SetPosition({5, 0, -0.7f});  // before the exit's doors
    RunFrames(1);
    ASSERT_EQ(entries, 1);
    List<Vec3> before;
    for (const Ref<HostageAI>& cell : cells) {
        // Their own AI is off after a single frame, though each still has its delay to wait.
        EXPECT_FALSE(cell->IsEnabled());
        before.push_back(cell->Position());
    }
    // One frame has passed since the hero reached the exit, and the delays count from there.
    float now = kFrame;
    for (int index = 0; index < 3; ++index) {
        const float delay = 0.4f * static_cast<float>(index + 1);
        for (const float offset : {-0.1f, 0.1f}) {
            // Runs only the time still missing. For the first follower, due at 0.4 s, that leads
            // to 0.3 s and then 0.5 s; for the second, to 0.7 s and 0.9 s.
            RunFor(delay + offset - now);
            now = delay + offset;
            // At 0.1 s before its delay a follower must not have moved, and at 0.1 s after it must
            // have.
            EXPECT_EQ(Distance(cells[index]->Position(), before[index]) > 0.01f, offset > 0) << index << offset;
        }
    }
}

// The queue's places lie on the hero's own path, further back the faster he runs.
TEST_F(HostagesTest, QueuePlacesSpreadAsTheHeroRunsAndCloseUpWhenHeStops)
{
    Enter();
    const Ref<FloatVariable> speed = Content::Load<FloatVariable>("variables/player/SpeedK");
    QueuePositionsCalculator& queue = *QueuePositionsCalculator::Instance();
    const auto run = [&](float share, int steps) {
        speed->SetValue(share);
        for (int step = 0; step < steps; ++step) {
            Hero().Move({0, 0, 0.01f});
            queue.UpdatePosition(kStep);
        }
    };
    // The hero moves 0.01 along z at each step, so dividing by -0.01 turns the gap between two
    // places into a number of samples. It is positive because place 1 lies further back.
    const auto spacing = [&] { return (queue.GetQueuePosition(1).z - queue.GetQueuePosition(0).z) / -0.01f; };
    run(1, 1);
    EXPECT_FALSE(queue.HasQueuePosition(0));
    run(1, 10);
    EXPECT_TRUE(queue.HasQueuePosition(0));  // after the longest spacing and one more
    EXPECT_FALSE(queue.HasQueuePosition(2));
    run(1, 20);
    // After 31 steps in all: three places of up to 10 samples each, and one more.
    EXPECT_TRUE(queue.HasQueuePosition(2));
    EXPECT_NEAR(spacing(), 4, 0.01f);
    run(1, 250);  // five seconds: halfway from the idle spacing to the running one
    // 250 steps of 0.02 s are 5 s, which bring the spacing from 4 to 7; as many again bring it to
    // 10.
    EXPECT_NEAR(spacing(), 7, 0.01f);
    run(1, 250);
    EXPECT_NEAR(spacing(), 10, 0.01f);

    const Vec3 before = queue.GetQueuePosition(0);
    // The hero is still moved at each of these steps, but with a speed of 0 no sample is taken.
    // Place 0 goes from 10 samples back to 4, hence the 6 below.
    run(0, 5);
    EXPECT_NEAR(spacing(), 4, 0.01f);
    // Six samples newer, and none are taken while he stands.
    EXPECT_NEAR(queue.GetQueuePosition(0).z, before.z + 6 * 0.01f, 0.001f);
    speed->SetValue(0);

    // The slower he runs, the longer the period, up to 5 at a share of 0.05. Standing still gives
    // 0, which means no sampling at all and not the shortest period.
    for (const auto& [share, period] : {std::pair{1.0f, 1}, {0.3f, 2}, {0.15f, 3}, {0.05f, 5}, {0.0f, 0}}) {
        EXPECT_EQ(QueuePositionsCalculator::GetPeriodFromSpeed(share), period) << share;
    }
}

}  // namespace
}  // namespace nightjar
