/*
 * Checks how marked text is split into styled runs and how plain text is broken into lines and
 * shrunk to fit a box. The markup tests need no engine. The layout tests go through Set, which
 * lays text out at size 100 in the kit's font, and through Lines, which turns the result into
 * letter counts that can be compared line by line.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

TEST(MarkupTest, ToleratesDamage)
{
    // A tag cut off by the end of the text is dropped, while one that meets another "<" before its
    // ">" stays as written. Tags with unreadable values vanish and style nothing. The last case
    // holds two bytes of a three-byte character, which become a single replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=55>130</size>  HP", "130  HP"},
        {"<color=ff0000>never closed", "never closed"},
        {"stray</color></size> ends", "stray ends"},
        {"cut <color=#ff", "cut "},
        {"<size=huge><color=>odd values</size>", "odd values"},
        {"1 < 2 <size=3 and List<int>", "1 < 2 <size=3 and List<int>"},
        {"half a character \xe4\xb8", "half a character \xef\xbf\xbd"},
    };
    for (const auto& [marked, plain] : cases) {
        EXPECT_EQ(WithoutMarkup(marked), plain);
    }
}

TEST(MarkupTest, TagsNestAndASenselessOneChangesNothing)
{
    // The runs are a, b, c, d and e. The size of -1 changes nothing, yet its closing tag is still
    // paired with it, so d keeps the 80 that was set before b.
    const auto read = ReadMarkup("<color=ff0000>a<size=80><color=#00ff00>b</color><size=-1>c</size>d</size></color>e");
    ASSERT_EQ(read.size(), 5U);
    EXPECT_EQ(read[1].color, Color::Green);
    EXPECT_EQ(read[2].color, Color::Red);
    EXPECT_EQ(read[2].size, 80);
    EXPECT_EQ(read[3].size, 80);
    EXPECT_FALSE(read[4].color || read[4].size);
}

class TextTest : public InterfaceTest {
protected:
    // The smallest size equals the full size by default, so text shrinks only where a test passes
    // a lower minSize. A box height of 0 does not limit the lines.
    TextLayout Set(std::string_view text, Vec2 box, float minSize = 100)
    {
        return TextLayout::Of(text, font, {.size = 100, .minSize = minSize, .box = box});
    }

    /// How many letters each line has.
    static std::vector<int> Lines(const TextLayout& layout)
    {
        std::vector<int> counts;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            // A change in pen height marks a new line. Spaces have no letters of their own, so
            // "one two" counts as 6, and an empty line would not show up at all.
            if (i == 0 || layout.letters[i].pen.y != layout.letters[i - 1].pen.y) {
                counts.push_back(0);
            }
            ++counts.back();
        }
        return counts;
    }

    Font& font = *Content::Load<Font>("kit/fonts/Heavy");
};

TEST_F(TextTest, TheKitsFontHasThreeScriptsAndKerns)
{
    for (const char32_t character : std::u32string_view(U"AéЖё能！")) {
        EXPECT_TRUE(font.Has(character)) << static_cast<int>(character);
    }
    EXPECT_FALSE(font.Has(0x10ffff));
    // Kerning has to draw the pair together by more than 3 units at size 100.
    EXPECT_LT(Set("AV", {}).area.Width(), Set("A", {}).area.Width() + Set("V", {}).area.Width() - 3);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenIdeographs)
{
    EXPECT_THAT(Lines(Set("one two   three\nx", {450, 0})), ElementsAre(6, 5, 1));
    EXPECT_THAT(Lines(Set("能量瓶不足", {300, 0})), ElementsAre(3, 2));
    // Three would fit, but the stop would then begin the second line, so the ideograph before it
    // moves down too. Filling the second line with three would strand the last ideograph, hence 2,
    // 2, 2.
    EXPECT_THAT(Lines(Set("能量瓶！不足", {300, 0})), ElementsAre(2, 2, 2)) << "no line begins with a stop";
    EXPECT_THAT(Lines(Set("能量瓶不足", {400, 0})), ElementsAre(3, 2)) << "nor ends a paragraph on one ideograph";
    EXPECT_THAT(Lines(Set("能量瓶不\n足", {400, 0})), ElementsAre(4, 1)) << "unless it is written so";
    EXPECT_THAT(Lines(Set("能量瓶不 A", {400, 0})), ElementsAre(4, 1));
    // A letter wider than the box still gets a line to itself.
    EXPECT_THAT(Lines(Set("WWW", {10, 0})), ElementsAre(1, 1, 1));
    EXPECT_EQ(Set("", {10, 10}).lineCount, 0);
}

TEST_F(TextTest, BestFitShrinksRatherThanBreakAWord)
{
    // The box has height for many lines, but the word may not be split, so the size drops until it
    // fills nearly all of the 400. Short text is not enlarged beyond 100, and shrinking stops at
    // 20 even if the text still does not fit.
    const TextLayout shrunk = Set("UNBREAKABLE", {400, 1000}, 20);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_THAT(shrunk.area.Width(), testing::AllOf(testing::Gt(385), testing::Le(400.1f)));
    EXPECT_EQ(Set("OK", {400, 200}, 20).size, 100);
    EXPECT_FLOAT_EQ(Set("far too much", {10, 10}, 20).size, 20);
}

TEST_F(TextTest, AMissingFontOrIconIsAContentError)
{
    AddFile("font", "{class: Font, faces: [Nowhere.ttf]}");
    AddFile("icon", "{extends: kit/shapes/icon, icon: arrow_bac}");
    Content::Load<Asset>("font");
    Content::Load<Asset>("icon");
    EXPECT_THAT(TakeContentErrors(), ElementsAre(testing::HasSubstr("Nowhere.ttf"), testing::HasSubstr("arrow_bac")));
}

}  // namespace
}  // namespace nightjar
