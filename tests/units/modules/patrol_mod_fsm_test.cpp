/*
 * Times a guard on his route and at his post. Most of the cases load a three-point route and
 * record which point he reaches next and how long he stays there; the others swap the route while
 * he walks, or follow his heading as he looks about from a single spot.
 */
#include "units/modules/patrol_mod_fsm.h"

#include "units/enemies/guard_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class PatrolTest : public GuardTest {
protected:
    const List<Vec3> points{{6, 0, -10}, {8, 0, -10}, {8, 0, -8}};

    /// Turns take him no time to speak of.
    void Walk(std::string_view settings = "")
    {
        // Route pairs are x and negated z, so [6, 10] is the first entry of points.
        Load(fmt::format("{{use: enemies/rifleman, route: [[6, 10], [8, 10], [8, 8]], "
                         "components: {{PatrolModFSM: {{wait1: 1, wait2: 2, rotationTime: 0.1, {}}}}}}}",
                         settings));
        BeginPlay();
    }

    /// The next point that he comes to, and how long he stays within reach of it, to the second.
    std::pair<int, int> NextStop()
    {
        const auto isHere = [this](Vec3 point) { return Distance(guard->Position(), point) < 0.32f; };
        RunUntil([&] { return std::ranges::any_of(points, isHere); });
        const Vec3 point = *std::ranges::find_if(points, isHere);
        // The stay includes the last steps in and the first steps out, so it runs a little over
        // the set wait; rounding down gives the wait itself.
        return {points.IndexOf(point), FloorToInt(RunUntil([&] { return !isHere(point); }))};
    }

    std::vector<std::pair<int, int>> Stops(int count)
    {
        // The stop at the starting point is thrown away, so the list begins with point 1.
        NextStop();
        std::vector<std::pair<int, int>> stops(count);
        std::ranges::generate(stops, [this] { return NextStop(); });
        return stops;
    }
};

TEST_F(PatrolTest, WalksBackAndForthAndWaitsLongerAtBothEnds)
{
    Walk();
    // The ends, points 2 and 0, take wait2; the middle one takes wait1.
    EXPECT_THAT(Stops(5), ElementsAre(Pair(1, 1), Pair(2, 2), Pair(1, 1), Pair(0, 2), Pair(1, 1)));
}

TEST_F(PatrolTest, ACycleHasOnlyOneEnd)
{
    Walk("cycled: true");
    EXPECT_THAT(Stops(4), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(0, 2), Pair(1, 1)));
}

TEST_F(PatrolTest, TakesUpAShorterRouteAndStandsWithoutOne)
{
    Walk();
    // He has now left point 1 for index 2, which the two-point route below does not have.
    Stops(1);
    AddFile("pair", "children: {A: {position: [11, 0, -10]}, B: {position: [11, 0, -8]}}");
    const Ref<PatrolModFSM> patrol = guard->Get<PatrolModFSM>();
    patrol->SetNewPoints(Instantiate(Content::Load<Transform>("pair")), false, true);
    patrol->Interrupt();
    RunUntil([&] { return IsAt({11, 0, -8}); });
    RunUntil([&] { return IsAt({11, 0, -9}); });

    patrol->SetNewPoints(Object::Create("Empty")->GetTransform(), false, true);
    RunFor(3);
    EXPECT_TRUE(IsAt({11, 0, -9}));
}

TEST_F(PatrolTest, AtAPostHeTurnsAboutOverOneShoulderAndBackOverTheOther)
{
    Load("{use: enemies/rifleman, at: [8, 10], face: East, components: {PatrolModFSM: {lookTime: 3, timeOffset: 1}}}");
    BeginPlay();
    // About 4 s are lookTime plus timeOffset; the rest goes on the first 3 degrees of the turn.
    EXPECT_NEAR(RunUntil([&] { return TurnTo(90) > 3; }), 4.2f, 0.25f);
    // Passing south shows which way round he goes, which the final heading alone could not tell.
    RunUntil([&] { return TurnTo(180) < 10; });
    RunFor(2);
    EXPECT_LT(TurnTo(270), 1);
    EXPECT_THAT(guard->moving->GetPrevAng(), FloatNear(270, 0.1f));

    RunUntil([&] { return TurnTo(180) < 10; });
    RunFor(2);
    EXPECT_LT(TurnTo(90), 1);
    EXPECT_TRUE(IsAt(kPost));
}

}  // namespace
}  // namespace nightjar
