/*
 * Runs whole scripts through a Driver and checks the text that comes back. Play registers two
 * small scenes, loads the probe scene as the script's first line and runs the test's lines after
 * it. The probe component records touches and time and answers keys, so a script can ask what
 * reached the game. An empty result means that nothing was printed and no line failed.
 */
#include "playtest/driver.h"

#include "engine/base/enum_names.h"
#include "support/temporary_folder.h"

#include <sstream>

#include <gmock/gmock.h>

namespace nightjar::playtest {
namespace {

using testing::HasSubstr;

/// Never made but as a probe, so the classes report must count it through its kind.
class DriverProbeBase : public Component {};

NIGHTJAR_CLASS(DriverProbeBase);

/// Wanders at random, notes what the finger does, and has a key for each way that a game can end a script.
class DriverProbe : public DriverProbeBase {
public:
    // Scripts read the members by these names, as in `DriverProbe.trace`. A name not described
    // here fails, as the `DriverProbe.typo` case shows.
    static void Describe(Type<DriverProbe>& type)
    {
        type.Extends<DriverProbeBase>();
        type.Field("trace", &DriverProbe::trace);
        type.Field("seconds", &DriverProbe::seconds);
    }

private:
    void OnFrame() override
    {
        seconds += Time::RealDelta();
        // Each step has length 1, so where the probe ends depends on the random sequence as well
        // as on the number of frames.
        GetTransform().Move(Random::OnUnitSphere());
        for (const Touch& touch : Input::Touches()) {
            trace += fmt::format("{} {},{};", NameOf(touch.phase), touch.position.x, touch.position.y);
        }
        if (Input::KeyPressed(Key::Back)) {
            // Counted before the quit, so the count remains when the monkey cancels the quit after
            // the frame.
            Preferences::SetInt("backs", Preferences::GetInt("backs") + 1);
            Program::Quit();
        }
        if (Input::KeyPressed(Key::F) && Input::KeyHeld(Key::LeftShift)) {
            throw Fault("on purpose");
        }
    }

    std::string trace;
    float seconds = 0;
};

NIGHTJAR_CLASS(DriverProbe);

/// What the script printed, and then why it failed if it did. Its own first line is line 2.
std::string Play(const std::string& lines, const DriverOptions& options = {})
{
    std::ostringstream output;
    Driver driver(options, output);
    // Must be in place before the script runs, since its first line loads this scene. Only Probe
    // is added here; Crate, Trapdoor and the lamps come with `scenes/landmarks`.
    Content::AddFile("scenes/probe.yaml",
                     "{extends: scenes/landmarks, objects: {Probe: {components: {DriverProbe: {}}}}}");
    Content::AddFile("scenes/broken.yaml", "objects: {Probe: {components: {Nonsense: {}}}}");
    std::istringstream script("scene probe\n" + lines);
    const std::optional<std::string> failure = driver.RunScript(script);
    return output.str() + failure.value_or("");
}

// A frame lasts 0.1 seconds here. The wait gives 1.6 of the expected 2, and the other 0.4 passes
// in the frames run by the lines before it. Reaching 3 then takes ten more frames, just the 1
// second allowed.
TEST(Driver, InputAndTimeReachTheGame)
{
    EXPECT_EQ(Play(R"(press 10 20
                      drag 30 40
                      release
                      expect field Probe DriverProbe.trace "Began 10,20;Moved 30,40;Ended 30,40;"
                      wait 1.6
                      expect field Probe DriverProbe.seconds 2
                      until field Probe DriverProbe.seconds 3 within 1
                      key escape
                      expect quit)",
                   {.framesPerSecond = 10}),
              "");
}

// Coins fall by 40 in both runs. In the first an item is saved in the same frame, as no wait parts
// the two `pref` lines; in the second only the coins change.
TEST(Driver, AJournalShowsWhetherCoinsWentForSomething)
{
    const TemporaryFolder folder;
    const std::filesystem::path bought = folder.Path() / "bought";
    const std::filesystem::path lost = folder.Path() / "lost";
    EXPECT_EQ(Play("pref kCoins int 100\nwait 0.1\npref kCoins int 60\npref G_Inv_Perk_0 text Bow\nwait 0.1",
                   {.journal = bought}),
              "");
    EXPECT_EQ(Play("pref kCoins int 100\nwait 0.1\npref kCoins int 60\nwait 0.1", {.journal = lost}), "");

    EXPECT_EQ(Play("expect paid-for " + bought.string()), "");
    EXPECT_THAT(Play("expect paid-for " + lost.string()), HasSubstr("takes 40 coins and saves nothing for them"));
}

TEST(Driver, AFailedLineIsNamedWithItsReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\n# a comment\nfly", "4: fly: \"fly\" is not a command"},
        {"wait soon", "\"soon\" will not do"},
        {"wait 1 2", "one word too many"},
        {"pref a text \"open", "not closed"},
        {"release", "not down"},
        {"launch", "already running"},
        {"scene nowhere", "no such scene"},
        {"scene broken", "Nonsense"},
        {"quality 3", "must be 0, 1 or 2"},
        {"shot /no/such/folder/a.png", "cannot write"},
        {"place Lamp 0 0", "could be Hall/Lamp or Cellar/Lamp"},
        {"expect object Trapdoor", "it is inactive"},
        {"expect not object Crate", "it is active"},
        {"pref a int 100000001\nexpect pref a 100000002", "it is '100000001'"},
        {"pref a text 1.0\nexpect pref a 1", "3: expect pref a 1: it is"},
        {"expect not field Probe DriverProbe.typo 1", "no class describes"},
        {"expect field Crate Transform.localPosition \"[1, 0.5, 2.1]\"", "it is [1,0.5,2]"},
        {"until pref a 1 within 0.5", "after 0.5 seconds it is absent"},
        {"key F\nkey LeftShift+F", "3: key LeftShift+F: fault in"},
        {"key Back\nwait 1", "3: wait 1: the game has quit"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(Play(script), HasSubstr(reason)) << script;
    }
}

TEST(Driver, TheMonkeyIgnoresAQuitAndASeedRepeatsItsRun)
{
    // The `backs` check shows that a quit was asked for, and the press after it can only work if
    // that quit was cancelled.
    const std::string script = "monkey 2000\nexpect not pref backs absent\npress 1 1\nprint hash";
    const std::string first = Play(script);
    EXPECT_THAT(first, testing::MatchesRegex("\"[0-9a-f]{8}\"\n"));
    EXPECT_EQ(Play(script), first);
    EXPECT_NE(Play(script, {.seed = 2}), first);
}

TEST(Driver, AStripSpansItsTimeAndDrawingLeavesTheGameAsItWas)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "strip.png";
    const DriverOptions plain{.framesPerSecond = 10, .width = 90, .height = 160};
    DriverOptions drawn = plain;
    drawn.drawsEveryFrame = true;
    // Equal hashes show both that the strip takes as much game time as `wait 1` and that drawing
    // changed nothing the hash covers.
    EXPECT_EQ(Play(fmt::format("scene showcase\nstrip \"{}\" 4 1\nprint hash", file.string()), drawn),
              Play("scene showcase\nwait 1\nprint hash", plain));
    EXPECT_GT(std::filesystem::file_size(file), 10000);
}

TEST(Driver, ReportsAreOneLineOfJsonEach)
{
    // Crate's local x is 1 in the cases above and 11 here, so the tree gives positions in the
    // world.
    EXPECT_EQ(Play("pref a int 1\npref b float 0.1\npref c text 2\nprint prefs\nprint tree Crate"),
              R"({"a":1,"b":0.1,"c":"2"}
{"name":"Crate","active":true,"position":[11,0.5,2],"components":["Transform"],"children":[]}
)");
    EXPECT_THAT(Play("wait 1\nprint stats"), HasSubstr(R"({"frames":91,)"));
    const std::string classes = Play("print classes");
    // The class must be named before the "unused" key, that is, among those in use.
    EXPECT_THAT(classes, testing::ContainsRegex(R"("DriverProbe".*"unused")"));
    EXPECT_THAT(classes, testing::ContainsRegex(R"("DriverProbeBase".*"unused")"));
}

TEST(Driver, ACrowdedLevelHasEachOfItsGuardsAsManyTimes)
{
    const auto guards = [](const std::string& lines) {
        const std::string tree = Play(lines + "scene levels/tutorial/watch_the_cone\nprint tree");
        constexpr std::string_view kGuard = "\"EnemySkinHost\"";
        int count = 0;
        for (std::size_t at = tree.find(kGuard); at != std::string::npos; at = tree.find(kGuard, at + 1)) {
            ++count;
        }
        return count;
    };
    const int alone = guards("");
    // With no guards at all, the comparison below would hold as 0 == 3 * 0.
    EXPECT_GT(alone, 1);
    EXPECT_EQ(guards("crowd 3\n"), 3 * alone);
    EXPECT_THAT(Play("crowd 0"), HasSubstr("2: crowd 0: the guards can be multiplied by 1 to 16"));
}

}  // namespace
}  // namespace nightjar::playtest
