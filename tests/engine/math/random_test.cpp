/*
 * Checks the random generator, its ranges, shuffles and points, and the noise. The first test pins
 * exact outputs, while the others check spreads with room for chance.
 */
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "support/math_matchers.h"

#include <map>
#include <set>

namespace nightjar {

// The published test values of SplitMix64 and FNV-1a. A change here reorders every saved game's levels.
TEST(Random, AlgorithmsAreFixed)
{
    RandomGenerator random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
    EXPECT_EQ(HashText("foobar"), 0xbf9cf968u);

    // The first of those numbers is 0 modulo 3, and the second is odd.
    std::vector items{'a', 'b', 'c'};
    RandomGenerator(1234567).Shuffle(items);
    // The 0 swaps the last item with the first, which gives c, b, a. The odd number then picks the
    // middle item for its own place.
    EXPECT_THAT(items, testing::ElementsAre('c', 'b', 'a'));
}

TEST(Random, IntegerRangesLeaveOutTheirEnd)
{
    RandomGenerator random;
    const auto drawn = [&](int low, int high) {
        std::set<int> values;
        for (int i = 0; i < 100; ++i) {
            values.insert(random.Range(low, high));
        }
        return values;
    };
    EXPECT_THAT(drawn(-1, 2), testing::ElementsAre(-1, 0, 1));
    // A range may run downwards, and still leaves out its second bound: 5 and 4, but not 3.
    EXPECT_THAT(drawn(5, 3), testing::ElementsAre(4, 5));
    // An empty range gives its start.
    EXPECT_THAT(drawn(7, 7), testing::ElementsAre(7));
    // The width of this range does not fit into an int. A hundred different values show that it
    // has not collapsed.
    EXPECT_THAT(drawn(-0x7fffffff, 0x7fffffff), testing::SizeIs(100));
}

TEST(Random, NeighbouringSeedsGiveEveryOrderEquallyOften)
{
    std::map<std::string, int> counts;
    for (int seed = 0; seed < 6000; ++seed) {
        std::string order = "abc";
        RandomGenerator(seed).Shuffle(order);
        ++counts[order];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Three letters have six orders, so 6000 seeds should give each about 1000 times, though
        // the seeds are consecutive and each is used for one shuffle only.
        EXPECT_NEAR(count, 1000, 100) << order;
    }
}

TEST(Random, PointsFillTheSphereEvenly)
{
    RandomGenerator random;
    int inInnerHalf = 0;
    Vec3 sum;
    for (int i = 0; i < 8000; ++i) {
        const Vec3 point = random.InsideUnitSphere();
        ASSERT_LE(Length(point), 1);
        inInnerHalf += Length(point) < 0.5f;
        sum += point;
    }
    // Half the radius holds an eighth of the volume, so 8000 / 8 = 1000 points belong there.
    // Drawing the radius evenly would put about 4000 there.
    EXPECT_NEAR(inInnerHalf, 1000, 100);
    EXPECT_THAT(sum / 8000.0f, IsWithin(0.03f, Vec3()));
}

// Shakes read it along whole-numbered rows, where gradient noise is at its weakest.
TEST(Noise, IsSmoothAndLivelyAlongWholeRows)
{
    for (const float row : {0.0f, 1.0f, 2.0f}) {
        std::vector<float> values{PerlinNoise(0, row)};
        for (float x = 0.01f; x < 32; x += 0.01f) {
            ASSERT_NEAR(PerlinNoise(x, row), values.back(), 0.03f);
            values.push_back(PerlinNoise(x, row));
        }
        EXPECT_LT(std::ranges::min(values), 0.3f);
        EXPECT_GT(std::ranges::max(values), 0.7f);
    }
}

}  // namespace nightjar
