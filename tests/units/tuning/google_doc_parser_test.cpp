/*
 * Feeds small CSV texts to a GoogleDocParser and reads cells back by table, column and row. Rows
 * builds well-formed rows and Parse loads a sheet, so each test varies only the header or a few
 * rows. Lookups that find nothing give an empty string; Flaws lists malformed input.
 */
#include "units/tuning/google_doc_parser.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Rows `first` to 11, in which each cell tells its place: "a3" is column A of row 3.
std::string Rows(int first = 0, std::string_view lineBreak = "\n")
{
    std::string text;
    for (int row = first; row < GoogleDocParser::kRowsPerTable; ++row) {
        text += fmt::format("{0},a{0},b{0}{1}", row, lineBreak);
    }
    return text;
}

GoogleDocParser Parse(const std::string& sheet)
{
    GoogleDocParser parser;
    // No sheet here has a table "Absent": asking for one that is missing is not a flaw.
    parser.ParseData(sheet, {"Guard", "Absent"});
    return parser;
}

TEST(GoogleDocParserTest, GivesEachDifficultyItsOwnRowWhateverTheLineBreaks)
{
    for (const std::string lineBreak : {"\n", "\r", "\r\n"}) {
        const GoogleDocParser parser = Parse("Guard, A ,B,,,," + lineBreak + ",,,," + lineBreak + Rows(0, lineBreak));
        EXPECT_EQ(parser.GetValue("Guard", "A", 0), "a0");
        EXPECT_EQ(parser.GetValue("Guard", "B", 11), "b11");
        // The table's own name heads the column of row numbers.
        EXPECT_EQ(parser.GetValue("Guard", "Guard", 4), "4");
        EXPECT_EQ(parser.GetValue("Guard", "A", 12), "");
        EXPECT_EQ(parser.GetValue("Guard", "C", 0), "");
        EXPECT_EQ(parser.GetValue("Absent", "A", 0), "");
        EXPECT_THAT(parser.Flaws(), IsEmpty());
    }
}

TEST(GoogleDocParserTest, QuotesAndGapsAffectOnlyTheirOwnRow)
{
    struct Case {
        std::string row, a, b;
    };
    // A quoted decimal comma becomes a point, so "8,5" reads as 8.5. The unclosed quote before 2
    // also costs column A its 8. A space before a value stays, unlike one in a header.
    for (const Case& expected : std::vector<Case>{
             {R"(0,"8,5",2)", "8.5", "2"},
             {R"(0,"8,5","1,25")", "8.5", "1.25"},
             {R"(0,"8,5",2")", "8.5", ""},
             {R"(0,8,"2)", "", ""},
             {"0,8,,2", "8", ""},
             {"0, 8", " 8", ""},
             {"", "", ""},
         }) {
        SCOPED_TRACE(expected.row);
        const GoogleDocParser parser = Parse("Guard,A,B\n" + expected.row + "\n" + Rows(1));
        EXPECT_EQ(parser.GetValue("Guard", "A", 0), expected.a);
        EXPECT_EQ(parser.GetValue("Guard", "B", 0), expected.b);
        EXPECT_EQ(parser.GetValue("Guard", "B", 1), "b1");
    }
}

TEST(GoogleDocParserTest, PrefersTheTableOfExactlyThatName)
{
    // The columns are swapped here, so "b0" proves that GuardDog was read, which happens only when
    // no table has the exact name.
    const std::string longer = "GuardDog,B,A\n" + Rows();
    EXPECT_EQ(Parse(longer + "Guard,A,B\n" + Rows()).GetValue("Guard", "A", 0), "a0");
    EXPECT_EQ(Parse(longer).GetValue("Guard", "A", 0), "b0");
}

TEST(GoogleDocParserTest, ReportsWhatIsMalformedAndKeepsTheRest)
{
    // The first of two equal columns wins: row 1 gives 2, and 3 is reported as surplus.
    const GoogleDocParser parser = Parse("Guard,A,A\n0,1\n1,2,3");
    EXPECT_THAT(parser.Flaws(),
                ElementsAre(HasSubstr("two columns 'A'"), HasSubstr("12 rows"), HasSubstr("'3' in row 1")));
    EXPECT_EQ(parser.GetValue("Guard", "A", 1), "2");
    EXPECT_EQ(parser.GetValue("Guard", "A", 2), "");

    EXPECT_THAT(Parse("Guard,A,B\n" + Rows() + "12,1,2").Flaws(), ElementsAre(HasSubstr("12 rows")));
}

}  // namespace
}  // namespace nightjar
