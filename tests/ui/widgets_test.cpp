/*
 * Tests general widgets on a bare canvas: a pager, a screen transition, short notices, a
 * percentage line and a note beside a button. Input is simulated with finger moves and taps, and
 * events are collected in a list or string so that their order can be compared as well. The pager
 * tests share a fixture that sets up the pages and performs a drag; the others load what they need
 * themselves.
 */
#include "engine/ui/button.h"
#include "ui/canvas_test.h"
#include "ui/shell/ui_transition.h"
#include "ui/widgets/ui_better_than_text.h"
#include "ui/widgets/ui_pop_up_notificator.h"
#include "ui/widgets/ui_scroll.h"
#include "ui/widgets/ui_soon_initter.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class PagerTest : public CanvasTest {
protected:
    static constexpr float kWidth = 940;

    void LoadPager(int pages)
    {
        LoadCanvas(" {Pager: {use: interface/widgets/pager}}");
        pager = Find<UIScroll>("Pager");
        // Listens before the pager is set up, so a page change announced by the set-up itself
        // would show in the list.
        UIScroll::UIScrollPageChanged.Add(this, [this](int page) { turnedTo.push_back(page); });
        pager->SetupScroll(pages);
        pager->SetPositionOnPage(0);
    }

    // The path is centred on the middle of the screen: -300 starts 150 to the right and ends 150
    // to the left. The number of frames sets the speed, so 300 in 100 frames is a slow drag and
    // 200 in 8 a swipe. The last wait lets the page settle.
    void Drag(float distance, int frames)
    {
        Vec2 at = kMiddle - Vec2(distance / 2, 0);
        Finger(PointerAction::Down, at);
        for (int frame = 0; frame < frames; ++frame) {
            at.x += distance / static_cast<float>(frames);
            Finger(PointerAction::Move, at);
        }
        Finger(PointerAction::Up, at);
        RunFor(1);
    }

    static float OffCentre(std::string_view page) { return std::abs(Find<Transform>(page)->Position().x - kMiddle.x); }

    Ref<UIScroll> pager;
    std::vector<int> turnedTo;
};

TEST_F(PagerTest, ADragPastTheMiddleOrASwipeTurnsOnePage)
{
    LoadPager(3);
    EXPECT_EQ(pager->Contents().Size(), Vec2(3 * kWidth, 590));
    // The prefab holds more pages and dots than asked for, and the surplus is switched off.
    EXPECT_FALSE(Find("Page4")->IsActive() || Find("Dot4")->IsActive());

    // Half a page is 470, so a slow 300 falls back to the first page and a slow 600 goes on to the
    // second.
    Drag(-300, 100);
    EXPECT_LT(OffCentre("Page1"), 1);
    Drag(-600, 200);
    EXPECT_LT(OffCentre("Page2"), 1);
    Drag(-200, 8);
    // The swipe before this one already reached the last page, so this one has nowhere to go and
    // is not announced.
    Drag(-200, 8);
    EXPECT_LT(OffCentre("Page3"), 1);
    EXPECT_EQ(Find<Image>("Dot3")->GetColor(), Color::White);
    EXPECT_NE(Find<Image>("Dot2")->GetColor(), Color::White);
    Drag(200, 8);

    // Jumps without a wait and without an announcement. The list therefore ends with the swipe
    // back to index 1.
    pager->SetPositionOnPage(0);
    EXPECT_LT(OffCentre("Page1"), 1);
    EXPECT_THAT(turnedTo, ElementsAre(1, 2, 1));
}

TEST_F(PagerTest, ASinglePageStays)
{
    LoadPager(1);
    // A long slow drag and a quick swipe to either side, each of which would turn a page if there
    // were another.
    for (const auto& [distance, frames] : {std::pair(-700.0f, 200), {-300.0f, 8}, {300.0f, 8}}) {
        Drag(distance, frames);
        EXPECT_LT(OffCentre("Page1"), 1);
    }
    EXPECT_THAT(turnedTo, ElementsAre());
}

using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, TheIrisOpensByItselfAndReportsItsClosingAfterADarkMoment)
{
    LoadCanvas(R"(
        Go: {use: kit/buttons/go}
        Iris: {use: interface/iris})");
    UITransition& iris = *Find<UITransition>("Iris");
    std::string events;
    iris.EventOutEnd.Add(this, [&] { events += "open "; });
    iris.EventInEnd.Add(this, [&] { events += "closed "; });
    Find<Button>("Go")->EventClick.Add(this, [&] { events += "click "; });
    const Image& cover = *Find<Image>("Cover");

    RunFor(0.3f);
    EXPECT_TRUE(cover.IsEnabled());
    RunFor(0.4f);
    EXPECT_FALSE(cover.IsEnabled() || Find<Image>("Hole")->IsEnabled());
    Tap();

    iris.In();
    // The click must not reach the button while the iris is closing, which is why the text below
    // holds a single click.
    Tap();
    RunFor(0.4f);
    EXPECT_TRUE(cover.IsEnabled());
    // The screen is covered by now, but the closing is reported only after a short dark pause,
    // between 0.4 and 0.55 s.
    EXPECT_EQ(events, "open click ");
    RunFor(0.15f);
    EXPECT_EQ(events, "open click closed ");
}

TEST_F(WidgetsTest, MessagesRiseSideBySideAndAreUsedAgainAsGoodAsNew)
{
    LoadCanvas(" {Notices: {use: interface/widgets/notificator}}");
    UIPopUpNotificator& notices = *Find<UIPopUpNotificator>("Notices");
    notices.ShowMessage("first");
    notices.ShowMessage({100, 200, 0}, "second");
    RunFor(0.6f);
    const List<Ref<Text>> messages = notices.GetAllInChildren<Text>();
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages[0]->GetTransform().Position(), Vec3(540, 1200, 0));
    // The second message has risen by 240, from 200 to 440. The same rise puts the start of the
    // first at 960, the middle of the screen.
    EXPECT_EQ(messages[1]->GetTransform().Position(), Vec3(100, 440, 0));
    RunFor(1.2f);
    EXPECT_TRUE(notices.GetAllInChildren<Text>().empty());

    notices.ShowMessage("");
    // Still two children, so an old message was taken again instead of a third being made. An
    // empty text leaves the words already in it, and the faded alpha is back at 1.
    EXPECT_EQ(notices.GetTransform().ChildCount(), 2);
    EXPECT_TRUE(messages[1]->GetObject().IsActive());
    EXPECT_EQ(messages[1]->GetText(), "second");
    EXPECT_EQ(messages[1]->Alpha(), 1);
}

TEST_F(WidgetsTest, ThePercentageEndsOnItsNumberEachTimeItIsShown)
{
    LoadCanvas(" {Better: {use: interface/widgets/better_than}}");
    UIBetterThanText& better = *Find<UIBetterThanText>("Better");
    Component& screen = *Find<Transform>("Canvas");
    // The share picks a point between 10 and 90. For 0.31 that is 10 + 24.8, cut to 34, and 7 is
    // held at the upper end.
    for (const auto& [share, text] : {std::pair(0.5f, "50%"), {0.31f, "34%"}, {7.0f, "90%"}}) {
        better.Init(10, 90, share);
        // Run on the canvas, which stays active while the widget switches itself off at the end of
        // its disappearance.
        const RoutineHandle appearing = screen.StartRoutine(better.AppearRoutine());
        RunFor(0.3f);
        EXPECT_FALSE(Find("loc_better_than_lower")->IsActive());
        RunFor(0.8f);
        EXPECT_FALSE(appearing.IsRunning());
        EXPECT_TRUE(Find("loc_better_than_lower")->IsActive());
        EXPECT_EQ(TextOf("Percentage"), text);
        EXPECT_EQ(Find<Transform>("Percentage")->Scale().x, 1);

        screen.StartRoutine(better.DisappearRoutine());
        RunFor(0.4f);
        EXPECT_FALSE(better.GetObject().IsActive());
    }
}

TEST_F(WidgetsTest, ANoteAppearsBesideItsControlForAWhile)
{
    LoadCanvas(R"(
        Go:
          use: kit/buttons/go
          components:
            UISoonInitter: {soonShift: [0, 90, 0], animationComingSoon: interface/widgets/coming_soon}
            UIButton: {onClick: {call: UISoonInitter.ComingSoonUpdate}})");
    Tap();
    // The button is at (540, 960), and the shift of 90 puts the note above it.
    EXPECT_EQ(Find<Transform>("Pill")->Parent()->Position(), Vec3(540, 1050, 0));
    RunFor(3.1f);
    EXPECT_FALSE(Find("Pill"));
}

}  // namespace
}  // namespace nightjar
