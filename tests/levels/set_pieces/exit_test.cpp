/*
 * Checks the exit at a level's end: when it lets the hero in, whom it waits for and when it rises.
 * The fixture enters a level, looks up its exit and counts entries and rises. A test puts the hero
 * before the doors, lets time run and compares the counts, which entering does not reset, so loops
 * do it themselves. The last test reads the floor number on the display instead.
 */
#include "engine/render/mesh_renderer.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "support/in_level_test.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr Vec3 kBeforeTheDoors{5, 0, -0.7f};

// A unit that rides along and writes down the run speeds the exit gives it, so that the order of
// its starts and stops can be compared.
class Follower : public Component, public IEnterEndNode {
public:
    void SetAnimationRunSpeed(float speed) override { paces.push_back(speed); }

    std::vector<float> paces;
};

class ExitTest : public InLevelTest {
protected:
    /// Only the test hears of the rise, so that no game mode ends the level.
    void Enter(std::string_view level = "levels/hero_yard")
    {
        // The exit comes with the level, so it can be looked up only after this, and anew at each
        // entry.
        InLevelTest::Enter(level);
        exit = LevelEndNode::Instance();
        exit->eventEnter.Add(this, [this] { ++entries; });
        exit->eventRise.Clear();
        exit->eventRise.Add(this, [this] { ++rises; });
    }

    Ref<LevelEndNode> exit;
    int entries = 0;
    int rises = 0;
};

TEST_F(ExitTest, AnAttackHoldsTheEntryBackUntilAKillOrForASecond)
{
    // Half a second lies within the hold. After that a kill frees the entry within 0.1 s; without
    // one the wait adds up to 0.5 + 0.6 = 1.1 s, just past the second.
    for (const bool kills : {true, false}) {
        entries = 0;
        Enter();
        EnemyCollection::Instance()->RaisePrehitEvent({});
        Hero().SetPosition(kBeforeTheDoors);
        RunFor(0.5f);
        EXPECT_EQ(entries, 0);
        if (kills) {
            EnemyCollection::Instance()->RaiseKillEvent({});
        }
        RunFor(kills ? 0.1f : 0.6f);
        EXPECT_EQ(entries, 1);
    }
}

TEST_F(ExitTest, ClosedItTurnsItsArrowsAndLetsHimInOnceReopened)
{
    Enter();
    const Ref<MeshRenderer> arrow = Find<MeshRenderer>("Arrows/Near");
    const Ref<Material> open = arrow->GetMaterial();
    exit->Activate(false, "Not yet");
    Hero().SetPosition(kBeforeTheDoors);
    RunFor(1);
    EXPECT_EQ(entries, 0);
    EXPECT_NE(arrow->GetMaterial(), open);
    EXPECT_NEAR(arrow->GetTransform().Euler().y, 180, 0.1f);

    // He has stood at the doors all along and need not step away and come back to be let in.
    exit->Activate(true, "");
    RunFor(1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(arrow->GetMaterial(), open);
}

TEST_F(ExitTest, ItWaitsForTheLastStragglerAndCarriesHimUp)
{
    Enter();
    const Ref<Follower> straggler = Object::Create("Straggler")->Add<Follower>();
    straggler->GetTransform().SetPosition({5, 0, -30.8f});
    // He asks before the hero does, but it is the delay that makes him the last.
    exit->TakeUnitInside(straggler, {0.6f, 0, 0}, 180, true, 4, 2);
    // He is brought 10 units nearer, from z -30.8, before a single frame has run.
    EXPECT_NEAR(PositionOf(straggler).z, -20.8f, 0.01f);
    Hero().SetPosition(kBeforeTheDoors);
    RunFor(3);
    EXPECT_EQ(rises, 0);
    RunFor(3);
    EXPECT_EQ(rises, 1);
    // Three stretches of running, each ended by a stop at speed 0.
    EXPECT_THAT(straggler->paces, testing::ElementsAre(1, 0, 0.8f, 0, 0.8f, 0));
    // The exit's middle is at x 5, and his own offset of 0.6 is added to it.
    EXPECT_NEAR(PositionOf(straggler).x, 5.6f, 0.01f);
    EXPECT_GT(PositionOf(straggler).y, 3);
}

TEST_F(ExitTest, BothKindsCanBeHeldBack)
{
    for (const auto& [level, entrance] :
         {std::pair{"levels/hero_yard", kBeforeTheDoors}, std::pair{"levels/helipad", Vec3(5, 0, -4.5f)}}) {
        rises = 0;
        Enter(level);
        // Set at the moment of entry, which is still early enough to keep the exit from rising by
        // itself.
        exit->eventEnter.Add(this, [this] { exit->ManualRise = true; });
        Hero().SetPosition(entrance);
        RunFor(5);
        EXPECT_EQ(rises, 0) << level;
        exit->RiseManually();
        RunFor(1.2f);
        EXPECT_EQ(rises, 1) << level;
    }
}

TEST_F(ExitTest, TheDisplayShowsTheNextFloor)
{
    const auto shown = [] {
        std::string digits;
        for (const Ref<MeshRenderer>& display : Find("Exit/Display")->GetAllInChildren<MeshRenderer>()) {
            digits += display->GetMesh()->Name();
        }
        return digits;
    };
    // The floor shown is the level number plus two: 7 gives 9, and 8 gives 10 as two meshes. It
    // stops at two digits, so 200 shows 99.
    for (const auto& [level, floor] : {std::pair{7, "D9"}, std::pair{8, "D1D0"}, std::pair{200, "D9D9"}}) {
        Enter();
        LevelManager::Instance()->currentLevelNumber = level;
        // The new number shows on an exit built after it was set. The old one must be gone first,
        // since the new one takes over its name for the search by path.
        Destroy(Find("Exit"));
        RunFrames();
        Spawn<Transform>("building/exit_elevator")->GetObject().SetName("Exit");
        RunFrames();
        EXPECT_EQ(shown(), floor);
    }
}

}  // namespace
}  // namespace nightjar
