/*
 * Checks what the debug drawer records for shapes and ray casts, and how long it keeps them. The
 * scene has one drawer and two targets on the x axis, at 3 and 6, each with a 3D and a 2D collider
 * so that both kinds of cast find them. Tests call the static functions of DDraw and then read its
 * list through Recorded, or count the lines that were really drawn.
 */
#include "foundation/debug_draw/ddraw.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class DebugDraw : public EngineTest {
protected:
    DebugDraw()
    {
        LoadObjects(R"(
            Drawer: {components: {DDraw: {}}}
            Near: {position: [3, 0, 0], components: {BoxCollider: {}, PlaneCollider: {}}}
            Far: {position: [6, 0, 0], components: {BoxCollider: {}, PlaneCollider: {}}}
        )");
    }

    static const List<DebugObject>& Recorded() { return DDraw::Instance()->Objects(); }

    RayHit hit;
};

TEST_F(DebugDraw, AShapeLastsForItsTimeOrAsLongAsItsAnchor)
{
    DebugLines::SetShown(true);
    DDraw::DrawLine(Vec3(), kUp);
    DDraw::DrawPoint(kUp, Color::Red, 2.5f * kFrame);
    DDraw::DrawArrow(Vec3(), {Find<Transform>("Near"), kUp}, 100);
    DDraw::DrawDirection(kUp, *Find<Transform>("Far"), -1);

    std::vector<int> lines;
    for (int frame = 0; frame < 5; ++frame) {
        // The point's 15 lines last 2.5 frames, which means three counts. The arrow's 9 would last
        // far longer, but they go with Near: they are still there in the round that destroys it
        // and gone in the next.
        if (frame == 3) {
            Destroy(Find("Near"));
        }
        RunFrames();
        lines.push_back(DebugLines::Count());
    }
    EXPECT_THAT(lines, testing::ElementsAre(1 + 15 + 9, 15 + 9, 15 + 9, 9, 0));
}

TEST_F(DebugDraw, APauseCannotGrowTheListWithoutEnd)
{
    Time::SetScale(0);
    RunFrames();
    // One hit records two shapes, so the loop asks for twice the limit. With time stopped none of
    // them expires, and only the limit holds the list down.
    for (int i = 0; i < DDraw::kMostObjects; ++i) {
        ASSERT_TRUE(DDraw::Raycast({}, kRight, hit, 10, LayerMask::All()));
    }
    RunFrames();
    EXPECT_EQ(Recorded().Count(), DDraw::kMostObjects);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(DebugDraw, ARayIsDrawnUpToItsHitAndFaintlyBeyond)
{
    EXPECT_TRUE(DDraw::Raycast({}, kRight, hit, 10, Color::Green, 2));
    ASSERT_EQ(Recorded().Count(), 2);
    // The box at 3 begins at 2.5, where the first part of the ray ends. The second part runs on
    // beyond it, faint but for the same 2 seconds.
    EXPECT_NEAR(Recorded()[0].toPos.x, 2.5f, 0.01f);
    EXPECT_EQ(Recorded()[1].color, Color::Magenta.WithAlpha(0.05f));
    EXPECT_EQ(Recorded()[1].timeLeft, 2);

    // Here the second argument is an end point. The ray stops at 2, short of the box, and the miss
    // must also clear the distance left in hit by the cast before.
    EXPECT_FALSE(DDraw::RaycastP({}, {2, 0, 0}, hit, LayerMask::All()));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(Recorded().back().color, DDraw::defaultColorRaycastMiss);

    Destroy(Find("Drawer"));
    RunFrames();
    EXPECT_TRUE(DDraw::Raycast({}, kRight, 10, LayerMask::All())) << "a cast needs no drawer";
}

TEST_F(DebugDraw, EveryFamilyCastsAndOnlySomeMarkTheirHits)
{
    const Vec3 raised(0, 0, 0.25f);
    EXPECT_EQ(DDraw::RaycastAll({}, kRight, 10, LayerMask::All(), Color::Red, Color::Blue).Count(), 2);
    EXPECT_EQ(DDraw::RaycastAll2D(raised, {9, 0, 0}, LayerMask::All()).Count(), 2);
    EXPECT_FALSE(DDraw::Raycast2D(raised, kUp, 10).collider);
    EXPECT_EQ(Recorded().Count(), 2 + 2 + 1);
    // The start was given at z 0.25, but 2D casts are recorded at z 0.
    EXPECT_EQ(Recorded().back().fromPos, Vec3());

    DDraw::RaycastAllP({}, kRight, 10, Color::Red, Color::Blue, 1);
    DDraw::RaycastAll2DP({}, kRight, 10);
    EXPECT_TRUE(DDraw::Raycast2DP({}, kRight, 10, Color::Gray).collider);
    // The casts ending in P add one mark for each hit: two hits make 2 + 2 shapes, and the single
    // hit makes 2 + 1.
    EXPECT_EQ(Recorded().Count(), 5 + 4 + 4 + 3);
    EXPECT_EQ(Recorded().back().color, Color::Gray);
}

TEST_F(DebugDraw, NumbersBecomeKeysOnAComponentsCurves)
{
    DDraw::ControlNumber(Find<Transform>("Near"), 5, 1);
    DDraw::ControlNumber(Find<Transform>("Near"), 6, 1);
    ASSERT_EQ(DDraw::Instance()->Curves().Count(), 1);
    // Both calls name the same component and curve, so the second number joins the first on one
    // curve and is its last key.
    EXPECT_EQ(DDraw::Instance()->Curves()[0].curves[1].back(), Vec2(0.02f, 6));
}

}  // namespace
}  // namespace nightjar
