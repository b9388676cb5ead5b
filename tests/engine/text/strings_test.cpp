/*
 * Covers splitting, replacing, placeholders, letter case, percent encoding and UTF-8. Most cases
 * sit at the borders: empty pieces, text that resembles a placeholder, characters next to a letter
 * range, and broken bytes. Damaged input has to give a defined result and not an error.
 */
#include "engine/text/strings.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

namespace nightjar {

using testing::ElementsAre;

TEST(Strings, SplitsTrimsAndReplaces)
{
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(SplitWords("  one\t two\r\n"), ElementsAre("one", "two"));
    EXPECT_EQ(Trim(" \r\n"), "");
    // The search resumes after the inserted text; otherwise this replacement would never end.
    EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, PlaceholdersTolerateDamage)
{
    // The first value is itself "{1}" and must come out as it is, so inserted text is not scanned
    // again. An index too long for an integer stays in place.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} of {0}, {1}", "7 of {1}, 7"},
        {"{2} {} {x} {-1}", "{2} {} {x} {-1}"},
        {"{{1}} {1", "{7} {1"},
        {"{99999999999999999999999}{", "{99999999999999999999999}{"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(Substitute(pattern, "{1}", 7), text);
    }
}

TEST(Strings, ChangesCaseInEveryLanguageOfTheGame)
{
    // The signs ÷ and × lie inside the Latin-1 letter ranges but have no case.
    EXPECT_EQ(ToUpper("az é÷ø ёжая 关卡 1"), "AZ É÷Ø ЁЖАЯ 关卡 1");
    EXPECT_EQ(ToLower("@AZ[ É× ЁЖАЯ"), "@az[ é× ёжая");
}

TEST(Strings, PercentEncodingLeavesNothingThatAnAddressWouldRead)
{
    EXPECT_EQ(PercentEncode("a-Z_9 &=/%\nя"), "a-Z_9%20%26%3D%2F%25%0A%D1%8F");
}

TEST(Utf8, HandlesCharactersOfEveryLength)
{
    const std::string text = "aя关\U0001F5E1";
    EXPECT_EQ(DecodeUtf8(text), U"aя关\U0001F5E1");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(CountCharacters(text), 4);
    EXPECT_EQ(FirstCharacters(text, 3), "aя关");
}

TEST(Utf8, DamageCostsOneCharacter)
{
    // A stray tail, a bad lead, cut short, too long a form, a surrogate, and beyond the last character.
    for (const std::string damage : {"\x80", "\xff", "\xe5\x85", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        // The z must survive: a sequence cut short may not swallow the byte that follows.
        EXPECT_EQ(DecodeUtf8(damage + "z" + damage), U"\ufffdz\ufffd");
    }
}

}  // namespace nightjar
