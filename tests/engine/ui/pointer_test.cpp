/*
 * Sends finger and mouse events into small canvases and checks which button, scroll view or slider
 * answers them. DiaryButton turns the callbacks it receives into words, and the tests compare
 * those words as one string, so the order of the callbacks is checked along with their number. The
 * fixture's loaders build the scenes, and Swipe moves a finger over several frames and leaves it
 * down. Diary clears a button's words as it reads them, which lets one test check several gestures
 * in turn.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace nightjar {
namespace {

using enum PointerAction;

/// Writes down all that happens to it.
class DiaryButton : public Button {
public:
    DiaryButton()
    {
        EventClick.Add(this, [this] { diary += "click "; });
    }

    void OnPointerDown(const Pointer&) override { diary += "down "; }
    void OnPointerUp(const Pointer& pointer) override { diary += pointer.canceled ? "canceled " : "up "; }
    void OnPointerExit(const Pointer&) override { diary += "exit "; }

    std::string diary;
};

NIGHTJAR_CLASS(DiaryButton);

class PointerTest : public InterfaceTest {
protected:
    static constexpr Vec2 kMiddle{540, 960};
    // This is 300 above kMiddle, where LoadTwoButtons puts B. At size 200, A ends at y 1060 and B
    // begins at 1160, so neither point touches both buttons.
    static constexpr Vec2 kAbove{540, 1260};

    PointerTest()
    {
        AddFile("diary", "components: {Rectangle: {size: 200}, Image: {}, DiaryButton: {}}");
        // Scaled time stands still in all these tests, so presses, glides and springs must advance
        // without it.
        Time::SetScale(0);
    }

    static std::string Diary(std::string_view name) { return std::exchange(Find<DiaryButton>(name)->diary, {}); }

    void LoadTwoButtons()
    {
        LoadCanvas(R"(
        Group:
          components: {Rectangle: Fill, CanvasGroup: {}}
          children:
            A: {use: diary}
            B: {use: diary, components: {Rectangle: {at: [0, 300]}}})");
    }

    void LoadList()
    {
        // The visible window is 800 high, from y 560 to 1360. A hangs 400 below its top, which
        // puts its centre at kMiddle. Hidden has its centre at 360, below the window's lower edge.
        LoadCanvas(R"(
        List:
          use: kit/scroll
          children:
            Content:
              components: {Rectangle: {size: [0, 3000]}, RowLayout: remove}
              children:
                A: {use: diary, components: {Rectangle: {anchor: Top, at: [0, -400]}}}
                Hidden: {use: diary, components: {Rectangle: {anchor: Top, at: [0, -1000]}}})");
    }

    void Swipe(Vec2 step, int frames)
    {
        Finger(Down, kMiddle);
        for (int frame = 1; frame <= frames; ++frame) {
            // Each position is counted from kMiddle, so the finger ends at step * frames from
            // there. The caller has to lift it.
            Finger(Move, kMiddle + step * static_cast<float>(frame));
        }
    }

    static float Scrolled() { return Find<Rectangle>("Content")->AnchoredPosition().y; }
};

TEST_F(PointerTest, UpGoesToThePressedButtonAndClicksOnlyOnIt)
{
    LoadTwoButtons();
    Finger(Down, kMiddle);
    // A keeps the pointer from the press on: leaving it brings an exit, and the lift over B still
    // goes to A, but without a click.
    Finger(Move, kAbove);
    Finger(Up, kAbove);
    EXPECT_EQ(Diary("A"), "down exit up ");
    EXPECT_EQ(Diary("B"), "");

    Finger(Down, kMiddle);
    Finger(Move, kAbove);
    Finger(Move, kMiddle);
    Finger(Up, kMiddle);
    EXPECT_EQ(Diary("A"), "down exit up click ");

    Input::Push(MouseEvent{Down, kAbove});
    Input::Push(MouseEvent{Up, kAbove});
    RunFrames(2);
    EXPECT_EQ(Diary("B"), "down up click ");
}

TEST_F(PointerTest, ALockedButtonHearsThePointerButDoesNotClick)
{
    LoadTwoButtons();
    Find<Button>("A")->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(Diary("A"), "down up ");

    // A was locked by its own flag, B is locked through the group above it. Either way only the
    // click is lost.
    Find<CanvasGroup>("Group")->SetInteractable(false);
    Tap(kAbove);
    EXPECT_EQ(Diary("B"), "down up ");
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenItsButtonOrTheInputGoes)
{
    LoadTwoButtons();
    Finger(Down, kMiddle);
    Input::Push(InterruptEvent{});
    RunFrames(2);
    EXPECT_EQ(Diary("A"), "down canceled ");

    // Switching the pressed button off adds an exit before the cancel, and the later lift adds
    // nothing more.
    Finger(Down, kMiddle);
    Find("A")->SetActive(false);
    Finger(Up, kMiddle);
    EXPECT_EQ(Diary("A"), "down exit canceled ");

    Finger(Down, kAbove);
    // The scene is loaded anew while the finger is down. The B found afterwards was never pressed,
    // so the lift must not reach it.
    LoadTwoButtons();
    Finger(Up, kAbove);
    EXPECT_EQ(Diary("B"), "");
}

TEST_F(PointerTest, AFaultInAClickSpoilsNeitherTheOtherFingerNorTheNextTap)
{
    LoadTwoButtons();
    Find<Button>("A")->EventClick.Add(this, [] { throw Fault("broken handler"); });
    Finger(Down, kMiddle, 1);
    Finger(Down, kAbove, 2);
    // This lift runs the throwing handler on A. The fault is collected with the object's path, and
    // finger 2 must still get its click on B.
    Input::Push(FingerEvent{Up, kMiddle, 1});
    Finger(Up, kAbove, 2);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Group/A")));
    Tap(kAbove);
    EXPECT_EQ(Diary("B"), "down up click down up click ");
}

TEST_F(PointerTest, NoPressFallsThroughABlocker)
{
    LoadObjects(R"(
        Front:
          use: kit/canvas
          components: {Canvas: {sortingOrder: 1}}
          children:
            Shade: {use: kit/shade, components: {Image: {color: "#00000000"}, CanvasGroup: {alpha: 0}}}
            Words: {use: kit/text/label}
        Back: {use: kit/canvas, children: {A: {use: diary}}})");
    Finger(Down, kMiddle);
    EXPECT_TRUE(Interface::HasPointer());
    Finger(Up, kMiddle);
    EXPECT_EQ(Diary("A"), "");

    // Once Shade lets pointers pass, kAbove has nothing to hit, and the tap at kMiddle reaches A
    // in spite of the label in front.
    Find<CanvasGroup>("Shade")->SetCatchesPointer(false);
    Finger(Down, kAbove);
    EXPECT_FALSE(Interface::HasPointer());
    Finger(Up, kAbove);
    Tap(kMiddle);
    EXPECT_EQ(Diary("A"), "down up click ");
}

TEST_F(PointerTest, ATurnedButtonIsTouchedWhereItIsSeen)
{
    LoadTwoButtons();
    Transform& button = *Find<Transform>("A");
    const auto touchedAt = [](float x) { return static_cast<bool>(Interface::GraphicAt(kMiddle + Vec2(x, 0))); };
    // The cosine of 120 degrees is -0.5, so the half width of 100 looks like 50, seen from behind:
    // 45 hits and 55 misses.
    button.SetLocalEuler({0, 120, 0});
    EXPECT_TRUE(touchedAt(45));
    EXPECT_FALSE(touchedAt(55));
    button.SetLocalEuler({0, 90, 0});
    EXPECT_FALSE(touchedAt(0));
    // The turn is undone first, so that the miss can come only from the zero scale.
    button.SetLocalEuler({});
    button.SetLocalScale(0);
    EXPECT_FALSE(touchedAt(0));
}

TEST_F(PointerTest, ADragThatBeginsOnAButtonScrollsInsteadOfClicking)
{
    LoadList();
    // Five steps of 2 move the finger by 10, which still counts as a tap. The 150 further down is
    // a drag: it cancels A's press and moves the list by the whole distance.
    Swipe({0, 2}, 5);
    Finger(Up, kMiddle + Vec2(0, 10));
    EXPECT_EQ(Diary("A"), "down up click ");
    EXPECT_EQ(Scrolled(), 0);

    Tap(kMiddle - Vec2(0, 600));
    EXPECT_EQ(Diary("Hidden"), "") << "the mask hides it";

    Swipe({0, 30}, 5);
    RunFor(0.5f);
    Finger(Up, kMiddle + Vec2(0, 150));
    RunFor(0.5f);
    EXPECT_EQ(Diary("A"), "down canceled ");
    EXPECT_NEAR(Scrolled(), 150, 1) << "a finger that has come to rest flings nothing";
}

TEST_F(PointerTest, AFlungListGlidesAndComesToRestWithinItsEnds)
{
    LoadList();
    ScrollView& list = *Find<ScrollView>("List");
    Swipe({0, 10}, 30);
    Finger(Up, kMiddle + Vec2(0, 300));
    EXPECT_NEAR(list.Velocity().y, 1000, 50);
    // The finger accounts for 300 of the 780, the glide for the rest.
    RunFor(4);
    EXPECT_NEAR(Scrolled(), 780, 30);
    EXPECT_THAT(list.Velocity(), IsAt(0, 0));

    // The drag takes the list from about 780 to 1580, and the glide carries it on to the end at
    // 2200, which is 3000 of content less the 800 in view.
    Swipe({0, 80}, 10);
    Finger(Up, kMiddle + Vec2(0, 800));
    RunFor(3);
    EXPECT_NEAR(Scrolled(), 2200, 0.01f);

    // A share of 1 is the top of the list. Pulling 400 beyond it moves the content by less than
    // 250, because the list resists past its ends, and the lift lets it spring back to 0.
    list.SetScrollShare({0, 1});
    Swipe({0, -40}, 10);
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-250)));
    EXPECT_GT(list.ScrollShare().y, 1);
    Finger(Up, kMiddle - Vec2(0, 400));
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(PointerTest, AFingerStopsAGlideWithoutClickingWhatSlidesUnderIt)
{
    LoadList();
    Swipe({0, 10}, 5);
    Finger(Up, kMiddle + Vec2(0, 50));
    // The words of the swipe are read only to discard them, so that the last check sees the tap
    // alone.
    Diary("A");
    const float caughtAt = Scrolled();
    Tap(kMiddle + Vec2(0, 50));
    RunFor(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(Diary("A"), "");
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndReportsOnlyChanges)
{
    LoadCanvas(R"(
        Slider: {use: kit/slider, components: {Slider: {min: 2, max: 10, wholeNumbers: true}}})");
    std::vector<float> heard;
    Find<Slider>("Slider")->EventChanged.Add(this, [&](float value) { heard.push_back(value); });
    // The handle stops at x 796, so the track runs 256 to each side of 540. The press gives 6, x
    // 740 gives 9.1 and so 9, and 940 gives 10. At 1140 the value is still 10, so nothing is
    // reported.
    Swipe({200, 100}, 3);
    EXPECT_THAT(heard, testing::ElementsAre(6, 9, 10));
    EXPECT_THAT(Find<Rectangle>("Handle")->Position(), IsAt(796, 960));
}

}  // namespace
}  // namespace nightjar
