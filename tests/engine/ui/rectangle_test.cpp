/*
 * Checks where rectangles end up after anchoring, reparenting, window changes and automatic
 * layout. Each test loads a small tree, changes it through the rectangle or the screen, and
 * compares sizes and positions with numbers worked out by hand. The canvas measures 1080 by 1920
 * until a test resizes the window, and y grows upwards. Changes to a layout's children show only
 * after frames have run, while direct changes to a rectangle can be read back at once.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

using RectangleTest = InterfaceTest;

TEST_F(RectangleTest, StaysCurrentWhileInactive)
{
    LoadCanvas(R"(
        Panel:
          active: false
          components: {Rectangle: {anchor: TopEdge, pivot: Top, inset: [40, 0, 20, 0], size: [0, 200]}}
          children:
            Badge: {components: {Rectangle: {anchor: BottomRight, at: [-10, 10], size: 20}}})");
    // The insets leave 1080 - 40 - 20 = 1020, so the panel's right edge is at 1060 and its bottom
    // at 1720. The badge sits 10 inside that corner, at (1050, 1730).
    Rectangle& panel = *Find<Rectangle>("Panel");
    Rectangle& badge = *Find<Rectangle>("Badge");
    EXPECT_THAT(panel.Size(), IsAt(1020, 200));
    EXPECT_THAT(badge.Position(), IsAt(1050, 1730));

    panel.SetSize({820, 400});
    // The own size is what the anchors do not supply: 820 - 1080 = -260 across, and the full 400
    // in height, where the anchors do not stretch.
    EXPECT_THAT(panel.OwnSize(), IsAt(-260, 400));
    EXPECT_THAT(badge.Position(), IsAt(950, 1530));

    badge.SetPosition({900, 1600, 0});
    // The anchored position counts from the panel's lower right corner at (960, 1520), the local
    // one from its pivot at (550, 1920).
    EXPECT_THAT(badge.AnchoredPosition(), IsAt(-60, 80));
    EXPECT_THAT(badge.LocalPosition(), IsAt(350, -320));

    // This window makes the canvas 1440 by 1920 at scale 0.5. The panel is then 1440 - 260 = 1180
    // wide, and the badge lies at (1260, 1600) on the canvas, which is (630, 800) in the world.
    Screen::SetWindowSize(720, 960);
    RunFrames();
    EXPECT_THAT(panel.Size(), IsAt(1180, 400));
    EXPECT_THAT(badge.AnchoredPosition(), IsAt(-60, 80));
    EXPECT_THAT(badge.Position(), IsAt(630, 800));
}

TEST_F(RectangleTest, ANewParentKeepsTheAnchoredOrTheWorldPosition)
{
    AddFile("tag", "components: {Rectangle: {anchor: MiddleRow, inset: 10, at: [0, 30], size: [0, 50]}}");
    LoadCanvas(R"(
        Small: {components: {Rectangle: {at: [100, 0], size: 200}}}
        Large: {components: {Rectangle: {at: [-100, 0], size: 400}}})");
    const Ref<Rectangle> original = Content::Load<Rectangle>("tag");
    // The file says 30. The copy made next is taken from the changed original, so it sits 40 above
    // its parent's centre.
    original->SetAnchoredY(40);
    const Ref<Rectangle> tag = Instantiate(original, {.parent = Find<Transform>("Small")});
    EXPECT_THAT(tag->Size(), IsAt(180, 50));
    EXPECT_THAT(tag->Position(), IsAt(640, 1000));

    tag->SetParent(Find<Transform>("Large"), Keep::Local);
    EXPECT_THAT(tag->Size(), IsAt(380, 50));
    EXPECT_THAT(tag->Position(), IsAt(440, 1000));

    // The tag stays at (440, 1000) in the world. Small has its centre at x 640, which leaves -200
    // as the anchored x.
    tag->SetParent(Find<Transform>("Small"), Keep::World);
    EXPECT_THAT(tag->AnchoredPosition(), IsAt(-200, 40));
}

TEST_F(RectangleTest, ACameraCanvasCoversItsCamerasPicture)
{
    LoadObjects(R"(
        Eye: {position: [5, 20, 0], rotation: [50, 30, 0], components: {Camera: {}}}
        Canvas:
          use: kit/canvas
          components: {Canvas: {camera: /Eye}}
          children:
            Corner: {components: {Rectangle: {anchor: TopRight, pivot: TopRight, size: 100}, Image: {}}})");
    // In all three windows the smaller of width / 1080 and height / 1920 is 0.5, so the 100 units
    // of Corner cover 50 pixels. A touch 48 in from the edges hits it, and one 52 in misses.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)}) {
        Screen::SetWindowSize(RoundToInt(screen.x), RoundToInt(screen.y));
        RunFrames();
        const Vec3 corner = Find<Rectangle>("Corner")->WorldCorners()[0];
        EXPECT_THAT(Find<Camera>("Eye")->WorldToScreen(corner), IsAt(screen.x - 50, screen.y - 50));
        EXPECT_EQ(Interface::GraphicAt(screen - 48.0f), Find<Graphic>("Corner"));
        EXPECT_FALSE(Interface::GraphicAt(screen - 52.0f));
    }
}

TEST_F(RectangleTest, ARowFollowsItsChildrenButLetsThemMoveInBetween)
{
    LoadCanvas(R"(
        Row:
          components: {Rectangle: {size: [0, 100]}, RowLayout: {spacing: 10, padding: 5, fitWidth: true}}
          children:
            A: {components: {Rectangle: {size: 100, pivot: BottomLeft}}}
            B: {components: {Rectangle: {size: 50}}}
            Label: {use: kit/text/label, components: {Text: {text: "1", wrap: false}, TextFit: {widthUpTo: 400}}})");
    Rectangle& row = *Find<Rectangle>("Row");
    Rectangle& second = *Find<Rectangle>("B");
    // Half of A, the spacing and half of B make 50 + 10 + 25 = 85. A's pivot in its corner must
    // not shift this.
    EXPECT_THAT(second.WorldCenter() - Find<Rectangle>("A")->WorldCenter(), IsAt(85, 0));

    second.SetAnchoredY(70);
    RunFrames();
    EXPECT_EQ(second.AnchoredPosition().y, 70);

    // Without A the width is 5 + 50 + 10 + 400 + 5 = 470, with the label held at its limit of 400.
    // This new layout also takes back the 70 that B was moved by, which a mere move had left
    // alone.
    Find("A")->SetActive(false);
    Find<Text>("Label")->SetText("far too many words for the room that it has");
    RunFrames();
    EXPECT_FLOAT_EQ(row.Width(), 470);
    EXPECT_THAT(second.LocalPosition(), IsAt(-205, 0));
}

TEST_F(RectangleTest, AGridFillsRowsFromTheTopLeft)
{
    LoadCanvas(R"(
        Grid:
          components:
            Rectangle: {anchor: TopLeft, pivot: TopLeft}
            GridLayout: {cell: [100, 50], spacing: 10, columns: 2, fitWidth: true, fitHeight: true}
          children:
            A: {components: {Rectangle: {}}}
            B: {components: {Rectangle: {}}}
            C: {components: {Rectangle: {}}})");
    // Two columns take 100 + 10 + 100 and two rows 50 + 10 + 50. C begins the second row, so its
    // lower left corner is at 1920 - 60 - 50 = 1810.
    EXPECT_THAT(Find<Rectangle>("Grid")->Size(), IsAt(210, 110));
    EXPECT_THAT(Find<Rectangle>("B")->Position(), IsAt(160, 1895));
    EXPECT_THAT(Find<Rectangle>("C")->WorldCorners()[0], IsAt(0, 1810));
}

}  // namespace
}  // namespace nightjar
