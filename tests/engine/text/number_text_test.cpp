/*
 * Pins down how numbers are read from text and written back. Parsing takes the whole text or
 * yields nothing. Writing comes in a shortest form, a form with fixed decimals, one that drops
 * trailing zeros, and one led by a pattern.
 */
#include "engine/text/number_text.h"

#include <gmock/gmock.h>

#include <limits>

namespace nightjar {

TEST(NumberText, ParsesTheWholeTextOrNothing)
{
    EXPECT_EQ(ParseInt("+12"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseFloat("-.5e1"), -5);
    // Neither parser skips spaces, reads hexadecimal or accepts special values; 1e99 is well
    // formed but exceeds a float.
    for (const char* text : {"", "+", "+-1", "++1", " 1", "1 ", "1,5", "0x10", "nan", "inf", "1e99", "1f"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
    EXPECT_FALSE(ParseInt("1.0"));
    // One more than the largest 32-bit int fails instead of wrapping round.
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(NumberText, ShortestTextReadsBack)
{
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(100000.0f), "100000");
    EXPECT_EQ(ToText(-0.0f), "0");
    using Limits = std::numeric_limits<float>;
    // The comparison is exact, so the text needs enough digits even at the ends of the range.
    for (const float value : {1.0f / 3, Limits::lowest(), -Limits::min()}) {
        EXPECT_EQ(ParseFloat(ToText(value)), value);
    }
}

TEST(NumberText, HalvesGoAwayFromZero)
{
    // The float nearest 2.675 lies just below it, yet 2.68 is expected, so rounding follows the
    // decimal text and not the binary value. A result of zero loses its minus sign, and dropping
    // zeros must not turn 30 into 3.
    const struct {
        float value;
        int decimals;
        const char* fixed;
        const char* rounded;
    } cases[] = {
        {2.5f, 0, "3", "3"},         {-0.125f, 2, "-0.13", "-0.13"}, {2.675f, 2, "2.68", "2.68"},
        {99.96f, 1, "100.0", "100"}, {-0.004f, 2, "0.00", "0"},      {30, 0, "30", "30"},
        {0.5f, 3, "0.500", "0.5"},
    };
    for (const auto& [value, decimals, fixed, rounded] : cases) {
        EXPECT_EQ(ToFixedText(value, decimals), fixed);
        EXPECT_EQ(ToRoundedText(value, decimals), rounded);
    }
}

TEST(NumberText, PatternsShowTheDecimalsThatTheyAskFor)
{
    // A 0 after the point is a decimal that is always shown, a # one that is shown only if needed:
    // 3 gives "3.0" under 0.0#.
    const struct {
        const char* pattern;
        float value;
        const char* text;
    } cases[] = {
        {"{0:0.00}元", 8.88f, "8.88元"},
        {"{0:0.00}元", 30, "30.00元"},
        {"{0:0.0}元", 0.25f, "0.3元"},
        {"余额满{0:0.##}元即可提现", 30, "余额满30元即可提现"},
        {"{0:0.##}", 2.5f, "2.5"},
        {"{0:0.##}", 2.675f, "2.68"},
        {"{0:0.0#}", 3, "3.0"},
        {"{0:0}", 29.5f, "30"},
        {"{0:0} of {0:0.#}", 1.25f, "1 of 1.3"},
        // Not ours to fill: left for whoever reads it.
        {"{0} {1:0.0} {0:#.0} {0:0.#0} {0:0.", 1, "{0} {1:0.0} {0:#.0} {0:0.#0} {0:0."},
    };
    for (const auto& [pattern, value, text] : cases) {
        EXPECT_EQ(FormatNumber(pattern, value), text) << pattern;
    }
}

}  // namespace nightjar
