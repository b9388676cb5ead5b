/*
 * Checks rounding, angles, wrapping and damping of single numbers, above all at the ends of their
 * ranges.
 */
#include "engine/math/scalar.h"

#include <gmock/gmock.h>

#include <cmath>

namespace nightjar {

TEST(Scalar, RoundsHalvesToEvenAndStopsAtTheIntegerRange)
{
    // Converting a float beyond the range of int is undefined in C++, so such values must stop at
    // the nearest limit, and NAN must give 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}, {1e20f, 0x7fffffff}, {-kInfinity, -0x7fffffff - 1},
        {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Scalar, AnglesGoTheShortWayRound)
{
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // 710 is 350 after a full turn, which is 20 short of 10.
    EXPECT_EQ(DeltaAngle(10, 710), -20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
    // The result is not wrapped: 350 + 20 / 2 stays 360.
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    // A step longer than the way gives the target as written, 350 and not -10.
    EXPECT_EQ(MoveTowardsAngle(10, 350, 25), 350);
}

TEST(Scalar, WrapsNegativeValuesAndSurvivesEmptyRanges)
{
    EXPECT_EQ(Repeat(-1, 4), 3);
    EXPECT_EQ(PingPong(5, 4), 3);
    EXPECT_EQ(PingPong(-1, 4), 1);
    EXPECT_EQ(PingPong(5, 0), 0);
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    EXPECT_EQ(InverseLerp(4, 0, 1), 0.75f);
    EXPECT_EQ(Lerp(1, 3, 7), 3);
}

TEST(Scalar, SmoothDampIsTheSameAtAnyFrameRate)
{
    const auto afterHalfASecond = [](int frames) {
        float value = 0;
        float velocity = 0;
        for (int i = 0; i < frames; ++i) {
            value = SmoothDamp(value, 10, velocity, 0.5f, 0.5f / static_cast<float>(frames));
            value = SmoothDamp(value, 10, velocity, 0.5f, 0);  // a paused frame
        }
        return value;
    };
    // This is critical damping from rest, 1 - (1 + x) * exp(-x), where x is 2 * 0.5 / 0.5 = 2.
    const float expected = 10 * (1 - 3 * std::exp(-2.0f));
    EXPECT_NEAR(afterHalfASecond(2), expected, 1e-3);
    EXPECT_NEAR(afterHalfASecond(45), expected, 1e-3);
}

TEST(Scalar, SmoothDampNeitherOvershootsNorSpeeds)
{
    float velocity = 1000;
    // At this speed a single step would run far past the target, so the value stops on it and the
    // velocity is cleared.
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 1, 0.1f), 1);
    EXPECT_EQ(velocity, 0);

    float value = 0;
    for (int i = 0; i < 100; ++i) {
        value = SmoothDamp(value, 1000, velocity, 0.1f, 0.01f, 2);
    }
    // At a top speed of 2, one second of steps can cover no more than 2, of which speeding up
    // costs a little.
    EXPECT_THAT(value, testing::AllOf(testing::Gt(1.5f), testing::Le(2.0f)));
}

}  // namespace nightjar
