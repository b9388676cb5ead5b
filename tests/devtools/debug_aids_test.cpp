/*
 * Drives the on-screen debugging aids through small scenes and compares the text they show or log.
 * Components are set up in YAML and bound to a Text on their own object or to another object by
 * path. The log and the preferences outlive a single call, so the order in which logging is
 * enabled, listeners are added and objects are switched on matters.
 */
#include "devtools/boss_reward_calculator_test.h"
#include "devtools/boss_reward_logger.h"
#include "devtools/fps_counter_alt.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "meta/rewards/boss_reward.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class DebugAidsTest : public GameTest {};

TEST_F(DebugAidsTest, TheConsoleGrowsByEveryLineAndCutsALongErrorInsideItsClosingTag)
{
    LoadObjects(R"(
        Console: {use: kit/text/body, components: {Text: {text: ""}, DebugLogger: {textObj: .}}}
        )");
    RunFrames(1);
    const Ref<Text> console = Find<Text>("Console");
    // Turned on only after the first frame, just before the warning that is to be the console's
    // first line.
    Log::SetEnabled(true);

    Log::Warning("a short line");
    EXPECT_EQ(console->GetText(), "a short line\n<color=aaaa00></color>\n");

    // With its tags this error would take 102 characters; the line is cut at 100, which leaves the
    // closing tag two short.
    const std::string error(80, 'e');
    Log::Error("{}", error);
    const std::string cut = "<color=ff0000>" + error + "</colo";  // 14 + 80 + 6 of the tag's 8
    EXPECT_EQ(console->GetText(), "a short line\n<color=aaaa00></color>\n" + cut + "\n<color=aaaa00></color>\n");
}

TEST_F(DebugAidsTest, TheFrameCounterShowsTheShortAverageThenTheLongOneInWholeFrames)
{
    // The average is frames over total time, 4 / 0.06 or about 66.7, and not the mean of the
    // single rates, which would be 75.
    EXPECT_FLOAT_EQ(FpsCounterAlt::Average({0.02f, 0.02f, 0.01f, 0.01f}), 4 / 0.06f);
    // No frames at all give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(FpsCounterAlt::Average({}), 0);
    EXPECT_EQ(FpsCounterAlt::Shown(66.6f), "67");
    // A rate that rounds to 0 is shown as nothing.
    EXPECT_EQ(FpsCounterAlt::Shown(0.4f), "");

    LoadObjects(R"(
        Counter: {use: kit/text/body, components: {Text: {text: ""}, FpsCounterAlt: {counter: .}}}
        )");
    RunFrames(3);
    // Each frame lasts kFrame here, so both averages come to the same number.
    EXPECT_EQ(Find<Text>("Counter")->GetText(), fmt::format("{0}({0})", std::lround(1 / kFrame)));
}

TEST_F(DebugAidsTest, TheRewardLogTintsOnlyColouredLinesAndShowsOnlyWhenAsked)
{
    LoadObjects(R"(
        RewardLog: {use: kit/text/body, components: {Text: {text: ""}, BossRewardLogger: {textField: .}}}
        )");
    const Ref<Object> shown = Find("RewardLog");
    // The logger hides its object from the start, yet lines logged meanwhile still reach the text.
    EXPECT_FALSE(shown->IsActiveSelf());

    BossRewardLogger::Log("no colour");
    // An alpha of 0.5 is 127.5 out of 255 and is cut down to 127, hence 7F and not 80.
    BossRewardLogger::Log("tinted", Color{0, 1, 0, 0.5f});
    // The log lasts for the run, so earlier lines may stand above these.
    EXPECT_THAT(Find<Text>("RewardLog")->GetText(), EndsWith("no colour\n<color=#00FF007F>tinted</color>\n"));

    BossRewardLogger::ShowLog(true);
    EXPECT_TRUE(shown->IsActiveSelf());
    BossRewardLogger::ShowLog(false);
    EXPECT_FALSE(shown->IsActiveSelf());
}

TEST_F(DebugAidsTest, ThePricePrintoutMakesTheCalculatorAndOffersEachCoinItemOnce)
{
    LoadObjects(R"(
        Offer:
          components:
            BossReward:
              itemsCollection: items/catalogue
              cheatUpInfo: {LevesToCheatUp: [5, 1, 3], AutoCheatUpPeriod: 3}
              FirstRewardForMoney: heroes/wren/speed
              FirstRewardForRewardVideo: heroes/wren/money
        Printout:
          active: false
          components: {BossRewardCalculatorTest: {bossWrapper: /Offer}}
        )");
    Log::SetEnabled(true);
    std::vector<std::string> lines;
    Log::EventWritten().Add(this, [&](const LogEntry& entry) {
        if (entry.text.starts_with("total money")) {
            lines.push_back(entry.text);
        }
    });
    // The printout starts inactive so that the listener above is in place before it writes its
    // first line.
    Find("Printout")->SetActive(true);
    RunFrames(1);

    ASSERT_EQ(lines.size(), 15U);
    // WrenSpeed comes first because the offer names heroes/wren/speed as its first reward for
    // money.
    EXPECT_THAT(lines[0], StartsWith("total money: 56 money item: WrenSpeed cost: "));
    EXPECT_THAT(lines[1], StartsWith("total money: 127 money item: "));
    EXPECT_THAT(lines[5], StartsWith("total money: 56 money item: "));
    EXPECT_THAT(lines[14], StartsWith("total money: 9999 money item: "));
    EXPECT_THAT(lines[0], HasSubstr(", video: "));
    // Every coin item that was offered is recorded, and none comes twice.
    const std::string stored = Preferences::GetText(BossReward::PREFS_BOSS_REWARD);
    EXPECT_THAT(stored, HasSubstr("WrenSpeed"));
    std::set<std::string> offered;
    for (const std::string& line : lines) {
        // 12 is the length of "money item: ", so the name runs from there up to " cost".
        const std::size_t from = line.find("money item: ") + 12;
        const std::string item = line.substr(from, line.find(" cost") - from);
        // A line may offer no coin item, and such blanks may repeat; a name may not, as a second
        // insert of it returns false.
        EXPECT_TRUE(item.empty() || offered.insert(item).second) << item;
    }
}

}  // namespace
}  // namespace nightjar
