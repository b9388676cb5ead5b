/*
 * Exercises the in-level interface pieces one at a time on a bare canvas. A test loads a prefab
 * from a line of inline markup, finds its components by object name, calls them directly, then
 * moves the clock with RunFor before it reads alpha, position, text or active flags. The waits are
 * chosen to fall on either side of a moment when something should change, so they depend on the
 * durations of the animations. The pack bar tests share one bar, built again and again from level
 * packs that are written as content files on the fly.
 */
#include "engine/content/content.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "levels/progression/level_pack.h"
#include "ui/canvas_test.h"
#include "ui/hud/ui_game_menu.h"
#include "ui/hud/ui_goal_counter.h"
#include "ui/hud/ui_infinity_loop.h"
#include "ui/hud/ui_level_progess_node.h"
#include "ui/hud/ui_location_bar.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using HudTest = CanvasTest;

TEST_F(HudTest, AKillDuringAFlashGetsAWholeOneOfItsOwn)
{
    LoadCanvas(" {Display: {use: interface/hud/display, active: true}}");
    UIGameMenu& display = *Find<UIGameMenu>("Display");
    const Image& flash = *Find<Image>("Flash");
    display.FlashScreen();
    RunFor(0.2f);
    display.FlashScreen();
    EXPECT_FLOAT_EQ(flash.Alpha(), 0.23f);
    // The flash ends between 0.3 and 0.35 s after the second call. If the first flash still ran to
    // its own end, it would switch the image off 0.1 to 0.15 s after that call.
    RunFor(0.3f);
    EXPECT_TRUE(flash.IsEnabled());
    RunFor(0.05f);
    EXPECT_FALSE(flash.IsEnabled());
}

TEST_F(HudTest, ComboWordsTakeFreePlacesWhichStayPutThroughSlowMotion)
{
    LoadCanvas(" {Display: {use: interface/hud/display, active: true}}");
    UIGameMenu& display = *Find<UIGameMenu>("Display");
    const Vec2 home = Find<Rectangle>("First")->AnchoredPosition();
    RunFor(2.1f);
    Time::SetScale(0.3f);
    // There are three places for four words. None is free again within the loop, so the fourth
    // word is discarded instead of replacing one that is showing.
    for (const char* word : {"a", "b", "c", "dropped"}) {
        display.ShowComboKillWord(word, Color::Red, false);
    }
    EXPECT_EQ(TextOf("First") + TextOf("Second") + TextOf("Third"), "abc");

    RunFor(2.1f);
    // The earlier words have run out by now, so the search for a place starts at First again. The
    // last argument asks for the larger font, which Second, last used with false, serves to
    // measure.
    display.ShowComboKillWord("again", Color::Red, true);
    EXPECT_EQ(TextOf("First"), "again");
    EXPECT_GT(Find<Text>("First")->FontSize(), Find<Text>("Second")->FontSize());
    Time::SetScale(1);
    RunFor(0.95f);
    EXPECT_TRUE(Find<Text>("First")->IsEnabled());
    RunFor(1.2f);
    EXPECT_FALSE(Find<Text>("First")->IsEnabled());
    // Compared exactly with the position read before any word was shown, so two uses of the place
    // must leave no drift behind.
    EXPECT_EQ(Find<Rectangle>("First")->AnchoredPosition(), home);
}

TEST_F(HudTest, TheDisplayPassesOnTheWeaponButtonOnlyWhileItIsOn)
{
    LoadCanvas(R"(
        Display: {use: interface/hud/display, active: true, components: {UIGameMenu: {weaponButton: ../Switch}}}
        Switch: {use: kit/buttons/square, components: {UIWeaponButtonNode: {weaponBtn: .}}})");
    int presses = 0;
    Find<UIGameMenu>("Display")->EventSwitchWeaponButtonPressed.Add(this, [&] { ++presses; });
    // Taps one and three count, which makes two. A display that listened again on its second
    // activation without having let go on the deactivation would count the third tap twice and
    // give three.
    for (const bool on : {true, false, true}) {
        Find("Display")->SetActive(on);
        Tap();
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(HudTest, TheHintFollowsAResizeAndCanBeShownAgainWhileItFades)
{
    LoadCanvas(" {Hint: {use: interface/hud/drag_hint, active: false}}");
    UIInfinityLoop& hint = *Find<UIInfinityLoop>("Hint");
    hint.Appear();
    // The window changes after the hint has appeared, so a path worked out once in the old size
    // would carry the finger off the loop.
    Screen::SetWindowSize(540, 960);
    for (int step = 0; step < 25; ++step) {
        RunFor(0.1f);
        const Rectangle& loop = *Find<Rectangle>("Loop");
        // The finger is converted into the loop's own space first, so the check holds whatever the
        // canvas scale is.
        EXPECT_TRUE(loop.LocalRect().Contains(Vec2(loop.PointToLocal(Find<Transform>("Finger")->Position()))));
    }
    hint.Hide();
    hint.Appear();
    // Hide alone is done within 0.4 s, as the end of this test shows. Waiting 1.4 s proves that
    // the interrupted fade does not come back to switch the hint off.
    RunFor(1.4f);
    EXPECT_TRUE(hint.GetObject().IsActive());
    EXPECT_EQ(hint.Get<CanvasGroup>()->Alpha(), 1);
    hint.Hide();
    RunFor(0.4f);
    EXPECT_FALSE(hint.GetObject().IsActive());
}

TEST_F(HudTest, TheGoalCounterSlidesHomeOnceAndTurnsItsNumberIntoAMark)
{
    LoadCanvas(" {Goal: {use: interface/hud/goal_counter}}");
    UIGoalCounter& goal = *Find<UIGoalCounter>("Goal");
    const Rectangle& panel = Rectangle::Of(goal);
    const Vec2 home = panel.AnchoredPosition();
    goal.Init();
    goal.Appear();
    // Corner 2 lies on the right edge, so a negative x means that the whole panel is off the left
    // side of the screen.
    EXPECT_LT(panel.WorldCorners()[2].x, 0);
    RunFor(0.4f);
    // Called in the middle of the slide. It must neither delay the arrival beyond 0.65 s after the
    // first call nor take the halfway position for home.
    goal.Appear();
    RunFor(0.25f);
    EXPECT_EQ(panel.AnchoredPosition(), home);

    goal.StartBlinking();
    EXPECT_NE(Find<Text>("Label")->GetColor(), Color::White);
    goal.StopBlinking();
    // The mark is brought in by the callback of the text animation, not by the counter itself. It
    // is still inactive at 0.55 s and fully opaque by 0.95 s.
    goal.StartTextAnim([&] { goal.TickAppears(); });
    RunFor(0.55f);
    EXPECT_FALSE(Find("Mark")->IsActive());
    RunFor(0.4f);
    EXPECT_EQ(Find<Image>("Mark")->Alpha(), 1);
    // White shows that the blinking left no tint behind, and alpha 0 that the number has made room
    // for the mark.
    EXPECT_EQ(Find<Text>("Label")->GetColor(), Color::White.WithAlpha(0));

    goal.Fade();
    RunFor(0.7f);
    EXPECT_FALSE(goal.GetObject().IsActive());
}

class PackBarTest : public CanvasTest {
protected:
    using State = UILevelProgessLevelIcon::State;

    PackBarTest()
    {
        LoadCanvas(" {Bar: {use: interface/hud/pack_bar}}");
        bar = Find<UILevelProgessNode>("Bar");
    }

    /// Its second level is a shop.
    static Ref<LevelPack> PackOf(int levels)
    {
        // The first level is a bare scene name and the others are maps. PackOf(3) gives hero_yard,
        // then a map with type Shop, then one with type Default. Doubled braces are how fmt writes
        // a single one.
        std::string queue = "levels/hero_yard";
        for (int level = 1; level < levels; ++level) {
            queue +=
                fmt::format(", {{scene: levels/hero_yard, overrideLevelType: {}}}", level == 1 ? "Shop" : "Default");
        }
        // The size is part of the id, so packs of different lengths get separate content files
        // within one test.
        const std::string id = fmt::format("pack{}", levels);
        AddFile(id, fmt::format("{{extends: contracts/tutorial, levelsQueue: [{}]}}", queue));
        return Content::Load<LevelPack>(id);
    }

    // The tests read the result from left to right, so they rely on the icons being returned in
    // the order of their levels.
    std::vector<State> States() const
    {
        std::vector<State> states;
        for (const Ref<UILevelProgessLevelIcon>& icon : bar->GetAllInChildren<UILevelProgessLevelIcon>()) {
            states.push_back(icon->GetState());
        }
        return states;
    }

    Ref<UILevelProgessNode> bar;
};

TEST_F(PackBarTest, ItHasAnIconForEachLevelButTheLastInTheStateAskedFor)
{
    using enum State;
    const Ref<LevelPack> pack = PackOf(4);
    // Four levels give three icons. With index 1 as the current level, the icon before it is red,
    // its own blinks and the one after it is clear.
    bar->Build(pack, 3, 1, true, false, false);
    EXPECT_THAT(States(), ElementsAre(Red, YellowBlinking, Clear));
    EXPECT_EQ(TextOf("Headers/Short"), "CONTRACT 3");
    EXPECT_TRUE(Find<Transform>("Row")->Child(1).Find("Shop")->GetObject().IsActive());
    EXPECT_LT(bar->GetElementPosition(0).x, bar->GetElementPosition(2).x);
    EXPECT_LT(bar->GetElementPosition(2).x, Find<Transform>("Boss")->Position().x);
    // Index 3 is the last level, which has no icon, and the answer for it is the zero vector.
    EXPECT_EQ(bar->GetElementPosition(3), Vec3());

    bar->Build(pack, 3, 1, true, false, true);
    EXPECT_THAT(States(), ElementsAre(Red, TransitionToRed, Clear));
    // The current index lies past the last icon here, so all three count as done.
    bar->Build(pack, 3, 3, true, false, false);
    EXPECT_THAT(States(), ElementsAre(Red, Red, Red));
    bar->Build(pack, 3, 2, false, true, false);
    EXPECT_THAT(States(), ElementsAre(RedBlinking, RedBlinking, Clear));
    // The change reaches the two blinking icons and leaves the clear one alone.
    bar->ChangeState(KOSTYL_STATE, 0.5f);
    EXPECT_THAT(States(), ElementsAre(KOSTYL_STATE, KOSTYL_STATE, Clear));
    RunFor(1);  // the stamp of an icon that is gone comes due

    bar->Build(PackOf(1), 3, 0, true, false, false);
    EXPECT_THAT(States(), ElementsAre());
    // Six icons make the bar switch from the short header to the long one.
    bar->Build(PackOf(7), 4, 0, true, false, false);
    EXPECT_EQ(TextOf("Headers/Long"), "CONTRACT 4");
    EXPECT_FALSE(Find("Headers/Short")->IsActive());
}

TEST_F(PackBarTest, ALongOneStaysOnTheScreenWhileItIsEnlargedAndThenReturns)
{
    bar->Build(PackOf(10), 1, 4, true, false, true);
    bar->Fade(true, true);
    RunFor(1.5f);
    const Rectangle& row = *Find<Rectangle>("Row");
    EXPECT_EQ(row.AnchoredPosition().y, -300);
    // Measured while the row is lowered and enlarged, when it is most likely to run over the edges
    // at 0 and 1080.
    EXPECT_GE(row.WorldCorners()[0].x, 0);
    EXPECT_LE(Find<Rectangle>("Frame")->WorldCorners()[2].x, 1080);
    RunFor(0.5f);
    EXPECT_EQ(row.AnchoredPosition().y, 0);
    EXPECT_EQ(row.LocalScale().x, 1);
}

TEST_F(HudTest, TheLocationBarFillsFromTheLeftWithLargerNodesWhenTheyAreFew)
{
    LoadCanvas(" {Bar: {use: interface/hud/location_bar}}");
    UILocationBar& bar = *Find<UILocationBar>("Bar");
    // The widths are 1.5, 1.25 and 1 times 84 for two, three and four contracts.
    for (const auto& [contracts, width] : {std::pair(2, 126.0f), {3, 105.0f}, {4, 84.0f}}) {
        bar.Clear();
        bar.Init({}, {}, 1, contracts);
        const List<Ref<UILocationBarNode>> nodes = bar.GetAllInChildren<UILocationBarNode>();
        // Without the Clear above, the second round would find the two old nodes besides its own
        // three.
        ASSERT_EQ(nodes.Count(), contracts);
        EXPECT_EQ(Rectangle::Of(*nodes[0]).Width(), width);
        EXPECT_GT(bar.GetNextBarNodePos().x, nodes[0]->GetAnchoredPosition().x);
        EXPECT_LT(bar.GetNextBarNodePos().x, bar.GetNextLocationPos().x);

        const Object& tick = nodes[1]->GetTransform().Child(0).GetObject();
        bar.FillNext();
        EXPECT_FALSE(tick.IsActive());
        RunFor(0.2f);
        EXPECT_TRUE(tick.IsActive());
    }
}

}  // namespace
}  // namespace nightjar
