/*
 * Checks colours on their way to and from hex text and HSV, and how a gradient blends them.
 */
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "support/math_matchers.h"

namespace nightjar {

TEST(Color, ReadsAndWritesHex)
{
    // In the short form each digit stands for two, so 8 becomes 0x88.
    EXPECT_EQ(Color::FromHex("#F80"), Color::FromBytes(255, 0x88, 0));
    EXPECT_EQ(Color::FromHex("#01020304"), Color::FromBytes(1, 2, 3, 4));
    for (const char* text : {"#1a2b3c", "#fe01807f"}) {
        EXPECT_EQ(Color::FromHex(text).value().ToHex(), text);
    }
    for (const char* text : {"", "#", "fff", "#ff", "#fffff", "#ggg", "#-12", "#0x1", "#fff ", "#fffffffff"}) {
        EXPECT_FALSE(Color::FromHex(text)) << text;
    }
    // Channels are clamped to 0 to 1 before they are written, and full alpha is left out.
    EXPECT_EQ((Color{2, -1, 0}).ToHex(), "#ff0000");
}

TEST(Color, ConvertsToAndFromHsv)
{
    EXPECT_EQ(Color::FromHsv({1.0f / 6, 1, 1}).ToHex(), "#ffff00");
    EXPECT_EQ(Color::FromHsv({1, 1, 1}), Color::Red);
    for (const char* text : {"#000000", "#808080", "#c04020", "#c02040", "#20c040", "#4020c0"}) {
        EXPECT_EQ(Color::FromHsv(Color::FromHex(text)->ToHsv()).ToHex(), text);
    }
}

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem)
{
    const Gradient gradient({{0.75f, Color::Clear}, {0.25f, Color::Red}});
    EXPECT_EQ(gradient.Evaluate(0), Color::Red);
    // The keys are given out of order. 0.375 lies a quarter of the way from 0.25 to 0.75, so a
    // quarter of the red and of its alpha is gone.
    EXPECT_EQ(gradient.Evaluate(0.375f), (Color{0.75f, 0, 0, 0.75f}));
    EXPECT_EQ(gradient.Evaluate(1), Color::Clear);
    EXPECT_EQ(Gradient().Evaluate(0), Color::White);
}

}  // namespace nightjar
