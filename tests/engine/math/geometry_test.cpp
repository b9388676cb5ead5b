/*
 * Checks planes, boxes, rectangles and splines, mostly at their edges: rays that miss, boxes that
 * are mirrored, rectangles that touch and splines whose points coincide.
 */
#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/rect.h"
#include "engine/math/spline.h"
#include "support/math_matchers.h"

namespace nightjar {

TEST(Plane, IsHitOnlyAhead)
{
    const Plane floor(kUp * 2.0f, {7, 1, 7});
    // The result is a distance, not a multiple of the direction given: falling from height 4 to 1
    // takes the whole (4, -3, 0), which is 5 long.
    EXPECT_THAT(floor.Intersect(Ray({0, 4, 0}, {4, -3, 0})), testing::Optional(testing::FloatEq(5)));
    EXPECT_EQ(floor.Intersect(Ray(Vec3(), kUp)), 1);
    EXPECT_FALSE(floor.Intersect(Ray(Vec3(), kDown)));
    EXPECT_FALSE(floor.Intersect(Ray(Vec3(), kRight)));
}

TEST(Bounds, HoldsATurnedAndMirroredBox)
{
    const Bounds box = Bounds{{0, 0, 0}, {1, 2, 3}}.Transformed(ComposeMatrix(kUp, FromEuler(0, 90, 0), {1, -1, 2}));
    // Scaling gives y from -2 to 0 and z from 0 to 6. The quarter turn then lays z along x and x
    // along -z, and the move lifts y by 1.
    EXPECT_THAT(box.min, IsAt({0, -1, -1}));
    EXPECT_THAT(box.max, IsAt({6, 1, 0}));
    EXPECT_TRUE(box.Overlaps(Bounds::FromCenter({6, 0, 0}, Vec3(1))));
    EXPECT_FALSE(box.Overlaps(Bounds::FromCenter({6, 0, 1}, Vec3(1))));
}

TEST(Rect, NeighboursShareNothing)
{
    const Rect left{{0, 0}, {2, 2}};
    const Rect right{{2, 0}, {4, 2}};
    EXPECT_FALSE(left.Overlaps(right));
    // A point on the shared edge belongs to exactly one of the two.
    EXPECT_NE(left.Contains({2, 1}), right.Contains({2, 1}));
    EXPECT_EQ(left.Intersection({{1, -1}, {5, 1}}), (Rect{{1, 0}, {2, 1}}));
}

TEST(Spline, PassesThroughUnevenPointsAtAnEvenSpeed)
{
    const Spline spline({{0, 0, 0}, {3, 0, 2}, {10, 0, 0}, {14, 3, 0}});
    EXPECT_EQ(spline.PointAt(0), Vec3());
    EXPECT_EQ(spline.PointAt(1), Vec3(14, 3, 0));

    constexpr int kSteps = 200;
    const float stride = spline.Length() / kSteps;
    float nearest = kInfinity;
    for (float i = 0; i < kSteps; ++i) {
        const Vec3 point = spline.PointAt(i / kSteps);
        const Vec3 step = spline.PointAt((i + 1) / kSteps) - point;
        // The given points lie at uneven distances, yet equal steps of the parameter must cover
        // nearly equal lengths.
        ASSERT_NEAR(Length(step), stride, stride * 0.1f);
        ASSERT_LT(Angle(step, spline.TangentAt((i + 0.5f) / kSteps)), 1);
        nearest = std::min(nearest, Distance(point, Vec3(3, 0, 2)));
    }
    // Samples lie about one stride apart, so a curve through the inner point has one closer than
    // that.
    EXPECT_LT(nearest, stride);
}

TEST(Spline, SurvivesTooFewAndRepeatedPoints)
{
    EXPECT_EQ(Spline().PointAt(0.5f), Vec3());
    EXPECT_EQ(Spline({kUp, kUp}).PointAt(0.5f), kUp);
    EXPECT_EQ(Spline({kUp, kUp}).TangentAt(0.5f), Vec3());
    EXPECT_THAT(Spline({Vec3(), Vec3(), kRight}).PointAt(0.25f), IsAt({0.25f, 0, 0}));
}

}  // namespace nightjar
