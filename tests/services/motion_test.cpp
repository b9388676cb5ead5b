/*
 * Runs scene animations for set times and compares heights with the course of each cycle type,
 * then steps a lamp through its flash by hand. The animations need loaded objects and running
 * frames, while the lamp is a plain value that moves only when it is updated.
 */
#include "services/motion/lamp.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using MotionTest = GameTest;

TEST_F(MotionTest, EachKindOfCycleTakesItsOwnCourse)
{
    struct Case {
        std::string_view generator;
        std::array<float, 3> heights;  // at 0.5, 1.5 and 3.5 seconds; the first second is the delay
    };
    // After the delay a cycle lasts 2 seconds, so 1.5 seconds is a quarter of the way and 3.5 is
    // one and a quarter cycles. To 10, Once has stopped at 10, PingPong is on its way back at 7.5,
    // and Repeat is again at 2.5. Unbound goes on to -10 * 1.25 = -12.5. The relative Repeat spans
    // 10 around the starting height of 5, so from 0 to 10.
    for (const Case& expected : {
             Case{"cycleType: Once, endPoint: 10", {0, 2.5f, 10}},
             Case{"cycleType: PingPong, endPoint: 10", {0, 2.5f, 7.5f}},
             Case{"cycleType: Repeat, relative: true, amplitude: 10", {0, 2.5f, 2.5f}},
             Case{"cycleType: Unbound, endPoint: -10", {0, -2.5f, -12.5f}},
             Case{"changeType: Wave, relative: true, amplitude: 2", {5, 6, 6}},
         }) {
        LoadObjects(fmt::format("Bob: {{position: [1, 5, 0], components: {{SimpleAnimation: {{delay: 1, elements: "
                                "[{{generator: {{duration: 2, {}}}, placer: {{axis: Y}}}}]}}}}}}",
                                expected.generator));
        for (std::size_t i = 0; i < expected.heights.size(); ++i) {
            // The steps add up to 0.5, 1.5 and 3.5 seconds. The tolerance of 0.2 absorbs the frame
            // that overshoots.
            RunFor(std::array{0.5f, 1.0f, 2.0f}[i]);
            EXPECT_NEAR(Find<Transform>("Bob")->Position().y, expected.heights[i], 0.2f) << expected.generator;
        }
        // The placer writes only Y, so X must keep its scene value.
        EXPECT_EQ(Find<Transform>("Bob")->Position().x, 1);
    }
}

TEST_F(MotionTest, ALampFlashesInFullColourAndIsGreyTwoSecondsLater)
{
    Lamp lamp;
    lamp.StartFlash();
    EXPECT_NEAR(lamp.GetColor().ToHsv().saturation, 1, 1e-5);
    // 1.9 and 0.1 seconds add up to the full 2, when the colour must be exactly neutral.
    lamp.UpdateLights(1.9f);
    EXPECT_TRUE(lamp.isShining());
    lamp.UpdateLights(0.1f);
    EXPECT_EQ(lamp.GetColor(), Lamp::neutral);
}

}  // namespace
}  // namespace nightjar
