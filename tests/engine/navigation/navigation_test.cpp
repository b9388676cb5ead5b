/*
 * Checks path finding and the agents that walk those paths, on small levels drawn as rows of
 * letters. LoadMap turns a drawing into level text, loads it and keeps its guard in agent, so it
 * has to run before a test uses that member. Tests then either ask Navigation for a path or point,
 * which answers without a frame being run, or give the agent a destination and step frames, mostly
 * through WalkToTheEnd. Expected lengths and places follow from the drawing, where one cell is one
 * metre.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace nightjar {
namespace {

/// Asks for a path while the level is still waking.
class EarlyAsker : public Component {
public:
    NavPath path;

private:
    // The path is stored while the level loads and read by the test afterwards, so it shows
    // whether the mesh was ready by the time of the wake steps.
    void OnWake() override { path = Navigation::FindPath({1, 0, 1}, {5, 0, 1}); }
};

NIGHTJAR_CLASS(EarlyAsker);

/// Moves its object as the level wakes, after the navigation surface has seen it where it was built.
class MovesOnWake : public Component {
public:
    // Lets the level text fill the field, as in MovesOnWake: {to: [3, 1, 3]}.
    static void Describe(Type<MovesOnWake>& type) { type.Field("to", &MovesOnWake::to); }

private:
    void OnWake() override { GetTransform().SetPosition(to); }

    Vec3 to;
};

NIGHTJAR_CLASS(MovesOnWake);

class Walking : public EngineTest {
protected:
    /// One letter is a square metre, with x along a row and z down the rows: # a wall, = a pane called Pane<x>.
    void LoadMap(const std::vector<std::string>& rows, std::string_view more = "")
    {
        const Vec2 size(rows[0].size(), rows.size());
        // Cells are centred on whole numbers: a map of 9 by 9 gets a floor centred at (4, 4) that
        // reaches from -0.5 to 8.5, with its top at y = 0. The extra text goes in first and must
        // consist of top-level entries. The guard starts at (1, 0, 1) whatever the drawing has
        // there.
        std::string yaml = fmt::format(R"({}
Guard: {{position: [1, 0, 1], components: {{NavAgent: {{}}}}}}
Floor:
  layer: Ground
  components: {{BoxCollider: {{center: [{}, -0.5, {}], size: [{}, 1, {}]}}, NavSurface: {{}}}}
)",
                                       more, (size.x - 1) / 2, (size.y - 1) / 2, size.x, size.y);
        for (std::size_t z = 0; z < rows.size(); ++z) {
            for (std::size_t x = 0; x < rows[z].size(); ++x) {
                if (rows[z][x] == '#') {
                    yaml += fmt::format("Wall{0}_{1}: {{layer: Wall, position: [{0}, 1, {1}], "
                                        "components: {{BoxCollider: {{size: [1, 2, 1]}}}}}}\n",
                                        x, z);
                } else if (rows[z][x] == '=') {
                    // The name holds only x, so a drawing should have at most one pane in a
                    // column, or Find could not tell them apart. A pane is 0.05 m thick along z
                    // and bars the way from row to row.
                    yaml += fmt::format("Pane{0}: {{layer: Glass, position: [{0}, 1, {1}], "
                                        "components: {{BoxCollider: {{size: [1, 2, 0.05]}}, NavObstacle: {{}}}}}}\n",
                                        x, z);
                }
            }
        }
        LoadObjects(yaml);
        agent = Find<NavAgent>("Guard");
    }

    // Two rooms lie side by side, joined only by the gap at (3, 3). A third lies beyond z = 5,
    // behind the panes 4, 5 and 6.
    void LoadOffice(std::string_view more = "")
    {
        LoadMap({"#########",  //
                 "#..#....#",  //
                 "#..#....#",  //
                 "#.......#",  //
                 "#..#....#",  //
                 "####===##",  //
                 "#.......#",  //
                 "#.......#",  //
                 "#########"},
                more);
    }

    Vec3 Position() const { return agent->GetTransform().Position(); }

    /// Returns how far it went.
    float WalkToTheEnd(float seconds = 20)
    {
        float walked = 0;
        // Running out of time ends the walk without a failure, so callers check the position or
        // the length themselves.
        for (; seconds > 0 && agent->RemainingDistance() > 0.01f; seconds -= kFrame) {
            const Vec3 before = Position();
            RunFrames();
            walked += Distance(before, Position());
            // The sphere is a metre above the feet, so it clears the floor, and the guard of
            // LoadMap has no collider that it could find.
            if (Physics::NearestInSphere(Position() + kUp, 0.25f)) {
                ADD_FAILURE() << "in a wall at " << testing::PrintToString(Position());
                break;
            }
        }
        return walked;
    }

    // Found anew by each LoadMap. A test that calls LoadObjects itself has to look up its own
    // agent.
    Ref<NavAgent> agent;
};

TEST_F(Walking, RemainingDistanceIsRightAtOnceAndTheAgentArrives)
{
    LoadOffice();
    ASSERT_TRUE(agent->SetDestination({5, 0, 1}));
    const float promised = agent->RemainingDistance();
    EXPECT_NEAR(promised, 6.2f, 0.3f);

    EXPECT_NEAR(WalkToTheEnd(3), promised, 0.4f);
    EXPECT_THAT(Position(), IsWithin(0.03f, Vec3(5, 0, 1)));
    // The last leg leads from the gap near z = 3 to z = 1, so the guard must end up facing
    // negative z.
    EXPECT_LT(agent->GetTransform().Forward().z, -0.7f);
    RunFor(0.1f);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(Walking, ArrivesAtAnySpeedAndTimeScale)
{
    // The limit is 12 seconds of game time in each case: at scale 40 that is 0.3 seconds of
    // frames, and at speed 0.8 it allows 9.6 m. The fast cases cover much ground in one frame and
    // must still not overshoot.
    for (const auto [speed, scale] : {std::pair(0.8f, 1.0f), {14.0f, 1.0f}, {7.0f, 40.0f}}) {
        LoadOffice();
        Time::SetScale(scale);
        agent->SetSpeed(speed);
        agent->SetDestination({7, 0, 1});
        WalkToTheEnd(12 / scale);
        EXPECT_THAT(Position(), IsWithin(0.03f, Vec3(7, 0, 1))) << speed;
    }
}

TEST_F(Walking, WaitsAtAPaneAndGoesOnThroughTheOneThatBreaks)
{
    LoadOffice();
    const NavPath barred = Navigation::FindPath(Position(), {5, 0, 7});
    EXPECT_FALSE(barred.complete);
    agent->SetDestination({5, 0, 7});
    // An incomplete path is still walked: it ends just before the panes at z = 5, and the distance
    // left is counted to that end, not to the goal.
    EXPECT_NEAR(agent->RemainingDistance(), barred.Length(), 0.01f);
    WalkToTheEnd();
    EXPECT_THAT(Position(), IsWithin(0.3f, Vec3(5, 0, 4.6f)));

    Find("Pane6")->SetActive(false);
    // No new destination is given, so the agent must replan by itself. Straight through Pane5
    // would be 2.4 m; more than 3 means the detour by the cell of Pane6.
    EXPECT_GT(agent->RemainingDistance(), 3);
    WalkToTheEnd();
    EXPECT_THAT(Position(), IsWithin(0.03f, Vec3(5, 0, 7)));

    Find("Pane6")->SetActive(true);
    EXPECT_FALSE(Navigation::FindPath(Position(), {1, 0, 1}).complete);
}

TEST_F(Walking, EachOfManyPanesOpensOnlyItsOwnWay)
{
    LoadMap({std::string(80, '.'), std::string(80, '.'), std::string(80, '='), std::string(80, '.')});
    for (int x = 0; x < 80; ++x) {
        const Ref<NavObstacle> pane = Find<NavObstacle>(fmt::format("Pane{}", x));
        // The panes span the whole width, so there is no way round. With one off, the path is the
        // straight 2 m from z = 1 to z = 3; with it on again, the way must be shut before the next
        // pane has its turn.
        pane->SetEnabled(false);
        EXPECT_NEAR(Navigation::FindPath({x, 0, 1}, {x, 0, 3}).Length(), 2, 0.05f) << x;
        pane->SetEnabled(true);
        EXPECT_FALSE(Navigation::FindPath({x, 0, 1}, {x, 0, 3}).complete) << x;
    }
}

TEST_F(Walking, AnObstacleMadeLaterBarsTheWayToo)
{
    LoadOffice();
    // The quarter turn lays the pane along z, from 2.5 to 3.5, which fills the gap in the wall at
    // x = 3.
    Instantiate(Find("Pane5"), {.position = Vec3(3, 1, 3), .rotation = FromEuler(0, 90, 0)});
    EXPECT_FALSE(Navigation::FindPath({1, 0, 1}, {5, 0, 1}).complete);
}

TEST_F(Walking, AnAgentThatIsToggledEveryFrameStillGetsThere)
{
    LoadOffice();
    for (int frame = 0; frame < 300; ++frame) {
        agent->SetEnabled(false);
        agent->SetEnabled(true);
        // Has to come after the agent is switched on, since one that is off refuses a destination.
        agent->SetDestination({5, 0, 1});
        RunFrames();
    }
    EXPECT_THAT(Position(), IsWithin(0.03f, Vec3(5, 0, 1)));
}

TEST_F(Walking, OffItLeavesTheTransformAloneAndOnItAdoptsMoves)
{
    LoadOffice();
    agent->SetDestination({7, 0, 1});
    RunFor(0.3f);
    agent->SetEnabled(false);
    agent->GetTransform().SetPosition({3, 5, 1});
    EXPECT_FALSE(agent->SetDestination({1, 0, 4}));
    RunFor(0.3f);
    EXPECT_EQ(Position(), Vec3(3, 5, 1));

    agent->GetTransform().SetPosition({7, 0, 4});
    agent->SetEnabled(true);
    // The destination (7, 0, 1) from before the switch still holds, and the refused one has not
    // replaced it: from (7, 0, 4) that leaves 3 m. Moves made from outside count at once, without
    // a frame.
    EXPECT_NEAR(agent->RemainingDistance(), 3, 0.01f);
    agent->GetTransform().Move({0, 0, -0.25f});
    EXPECT_NEAR(agent->RemainingDistance(), 2.75f, 0.01f);
    agent->GetTransform().SetPosition({5, 0, 1});
    EXPECT_NEAR(WalkToTheEnd(), 2, 0.05f);
}

TEST_F(Walking, OneWhoStandsAgainstAWallWalksOffItWithoutAJump)
{
    LoadOffice();
    // The wall's face is at x = 0.5, so the guard is only 0.1 m away from it. WalkToTheEnd would
    // report that as being in the wall, hence the plain RunFor below.
    agent->GetTransform().SetPosition({0.6f, 0, 1});
    agent->SetDestination({2, 0, 4});
    RunFrames();
    EXPECT_THAT(Position(), IsWithin(0.04f, Vec3(0.6f, 0, 1)));
    RunFor(2);
    EXPECT_THAT(Position(), IsWithin(0.03f, Vec3(2, 0, 4)));
}

TEST_F(Walking, TwoGuardsWithBodiesPassEachOther)
{
    // Left open at the end, so that each guard can add its own position and close the braces.
    const std::string guard = "{layer: Character, components: {NavAgent: {}, RigidBody: {lockRotation: true}, "
                              "CapsuleCollider: {center: [0, 0.9, 0], radius: 0.35, height: 1.8, friction: 0}}, ";
    LoadMap(std::vector<std::string>(7, "............"),
            "A: " + guard + "position: [2, 0, 4]}\nB: " + guard + "position: [10, 0, 4]}");
    const Ref<NavAgent> a = Find<NavAgent>("A");
    const Ref<NavAgent> b = Find<NavAgent>("B");
    a->SetDestination({10, 0, 4});
    b->SetDestination({2, 0, 4});
    float nearest = kInfinity;
    for (int frame = 0; frame < 350; ++frame) {
        RunFrames();
        nearest = std::min(nearest, Distance(a->GetTransform().Position(), b->GetTransform().Position()));
    }
    // Two radii of 0.35 make 0.7, so a smaller distance would mean that the bodies had overlapped.
    // Both start on the line z = 4 and meet head on.
    EXPECT_GT(nearest, 0.7f);
    EXPECT_THAT(a->GetTransform().Position(), IsWithin(0.1f, Vec3(10, 0, 4)));
    EXPECT_THAT(b->GetTransform().Position(), IsWithin(0.1f, Vec3(2, 0, 4)));
}

TEST_F(Walking, TheNearestPointIsNeverInOrOnAWall)
{
    LoadMap({".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."});
    // The point asked about lies on top of the block, which covers 0.5 to 5.5 both ways. Neither
    // that roof, 0 m away, nor the ground under it, 2 m away, may be the answer.
    const std::optional<NavPoint> point = Navigation::NearestPoint({2, 2, 3}, 10);
    ASSERT_TRUE(point);
    EXPECT_THAT(point->position, IsWithin(0.13f, Vec3(0.125f, 0, 3)));
    EXPECT_NEAR(point->distance, Distance(point->position, Vec3(2, 2, 3)), 1e-4f);
    // The nearest free ground is about 2.7 m away, through sqrt(1.875² + 2²), so a reach of 2.5
    // finds nothing.
    EXPECT_FALSE(Navigation::NearestPoint({2, 2, 3}, 2.5f));
}

TEST_F(Walking, PathsAmongPillarsAreNearlyAsShortBothWays)
{
    std::vector<std::string> rows(30, std::string(20, '.'));
    for (int i = 0; i < 50; ++i) {
        // Pillars stand on even cells and the ends of paths are on odd ones, so no end is inside a
        // pillar and a free lane runs between them. This relies on Range leaving out its upper
        // end: 15 would give row 30, and the last is 29.
        rows[Random::Range(1, 15) * 2][Random::Range(1, 10) * 2] = '#';
    }
    LoadMap(rows);
    for (int i = 0; i < 100; ++i) {
        const auto anywhere = [] { return Vec3(Random::Range(0, 10) * 2 + 1, 0, Random::Range(0, 15) * 2 + 1); };
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        const NavPath path = Navigation::FindPath(from, to);
        ASSERT_TRUE(path.complete);
        EXPECT_NEAR(path.Length(), Navigation::FindPath(to, from).Length(), path.Length() * 0.15f);
        agent->GetTransform().SetPosition(from);
        agent->SetDestination(to);
        // Both ends can be the same cell, which makes the length 0; the extra 0.1 keeps the strict
        // comparison true then.
        EXPECT_LT(WalkToTheEnd(), path.Length() * 1.1f + 0.1f);
        ASSERT_THAT(Position(), IsWithin(0.03f, to));
    }
}

TEST_F(Walking, TheMeshFollowsAWallThatMovedAsTheLevelWoke)
{
    // The only way from the room of the start to the one beside it is the gap at (3, 3).
    const std::string_view door = "Door: {layer: Wall, position: [3, 1, 20], "
                                  "components: {BoxCollider: {size: [1, 2, 1]}, MovesOnWake: {to: [3, 1, 3]}}}";
    // The door is built at z = 20, off the floor, so a mesh that kept to the place of its building
    // would leave the gap open.
    LoadOffice(door);
    EXPECT_THAT(Find("Door")->GetTransform().Position(), IsWithin(0, Vec3(3, 1, 3)));
    EXPECT_FALSE(Navigation::FindPath({1, 0, 1}, {5, 0, 1}).complete);

    LoadOffice();
    EXPECT_TRUE(Navigation::FindPath({1, 0, 1}, {5, 0, 1}).complete);
}

TEST_F(Walking, TheMeshIsThereForWakeStepsAndGoesWithItsLevel)
{
    LoadOffice("Asker: {components: {EarlyAsker: {}}}");
    EXPECT_TRUE(Find<EarlyAsker>("Asker")->path.complete);

    // The new level has no NavSurface, so a mesh that outlived the office would show up as a point
    // within these 10 m.
    LoadObjects("Guard: {components: {NavAgent: {}}}");
    EXPECT_FALSE(Navigation::NearestPoint({1, 0, 1}, 10));
    EXPECT_FALSE(Find<NavAgent>("Guard")->SetDestination({1, 0, 1}));
    EXPECT_EQ(Find<NavAgent>("Guard")->RemainingDistance(), 0);
}

}  // namespace
}  // namespace nightjar
