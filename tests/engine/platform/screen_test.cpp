/*
 * Checks how the picture's size and side bars follow from the window's size.
 */
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

namespace nightjar {
namespace {

TEST(Screen, OnlyAWindowWiderThanThreeToFourGetsBars)
{
    const Screen screen;
    Screen::SetWindowSize(360, 840);
    EXPECT_EQ(Screen::Size(), Vec2(360, 840));
    EXPECT_EQ(Screen::OffsetX(), 0);

    Screen::SetWindowSize(1920, 1080);
    Screen::SetWindowSize(0, 0);
    // The picture is 1080 * 3 / 4 = 810 wide, and (1920 - 810) / 2 = 555; the size of 0 was
    // ignored.
    EXPECT_EQ(Screen::Size(), Vec2(810, 1080));
    EXPECT_EQ(Screen::OffsetX(), 555);
}

}  // namespace
}  // namespace nightjar
