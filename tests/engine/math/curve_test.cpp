/*
 * Checks curves with given, straight and smoothed slopes, between their keys and beyond them.
 */
#include "engine/math/curve.h"

#include <gmock/gmock.h>

namespace nightjar {

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds)
{
    // These are two points of the square function with its true slopes, 2 and 6, so the curve
    // between them must give 1.5 * 1.5 = 2.25.
    const Curve square({{.time = 3, .value = 9, .inSlope = 6}, {.time = 1, .value = 1, .outSlope = 2}});
    EXPECT_FLOAT_EQ(square.Evaluate(1.5f), 2.25f);
    EXPECT_EQ(square.Evaluate(-5), 1);
    EXPECT_EQ(square.Evaluate(5), 9);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, LinearRunsStraightAndMayJump)
{
    const Curve curve = Curve::Linear({{0, 0}, {2, 4}, {2, 10}, {4, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    // Of two keys at the same time, the later one holds from that time on.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 2.5f);
}

TEST(Curve, SmoothPassesThroughWithoutStoppingOrOvershooting)
{
    const Curve curve = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {0.9f, 1}, {1, 0}});
    EXPECT_GT(curve.Keys()[1].outSlope, 0);
    for (float time = 0; time < 0.89f; time += 0.01f) {
        ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f)) << time;
    }
}

}  // namespace nightjar
