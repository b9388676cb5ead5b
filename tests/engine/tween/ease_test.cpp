/*
 * Checks the ease curves in two ways: general rules for every enumerator, then known values for
 * some. A new enumerator falls under the general rules without a change here.
 */
#include "engine/base/enum_names.h"
#include "engine/tween/ease.h"

#include <gmock/gmock.h>

namespace nightjar {

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump)
{
    for (const auto& [value, name] : EnumeratorsOf<Ease>()) {
        const auto ease = static_cast<Ease>(value);
        EXPECT_EQ(Eased(ease, 0), 0) << name;
        EXPECT_EQ(Eased(ease, 1), 1) << name;
        for (float i = 0; i < 10000; ++i) {
            const ElasticSwing swing{.amplitude = 1.5f};
            // Neighbouring samples are 1/10000 apart, so a gap above 0.02 means a break between
            // two pieces of a curve.
            ASSERT_NEAR(Eased(ease, i / 10000, swing), Eased(ease, (i + 1) / 10000, swing), 0.02f) << name << " " << i;
        }
    }
}

TEST(Ease, MatchesTheUsualFormulas)
{
    // For example, OutExpo at 0.2 is 1 - 2^-2 = 0.75, and OutCirc is sqrt(1 - 0.8^2) = 0.6.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutExpo, 0.2f, 0.75f},        {Ease::OutCirc, 0.2f, 0.6f},
        {Ease::OutBack, 0.5f, 1.08770f},   {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::OutBounce, 0.95f, 0.98453f},
    };
    for (const auto& [ease, share, progress] : cases) {
        EXPECT_NEAR(Eased(ease, share), progress, 1e-4) << NameOf(ease);
    }
    // An amplitude below 1 has no effect.
    EXPECT_EQ(Eased(Ease::OutElastic, 0.1f, {.amplitude = 0.5f}), Eased(Ease::OutElastic, 0.1f));
}

}  // namespace nightjar
