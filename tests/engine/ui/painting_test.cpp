/*
 * Paints the interface into a draw list and measures the result instead of comparing pictures.
 * Coverage turns the triangles into an area and a centre, which is enough to judge fills and
 * masks. Other tests count draw items, sum the alpha of rasterized shapes, or look up glyph bytes
 * written to the atlas. Each paint needs the same order: begin the list, raise the overlay event,
 * finish.
 */
#include "engine/render/rendering.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/shape_sprite.h"

namespace nightjar {
namespace {

class PaintingTest : public InterfaceTest {
protected:
    void Paint()
    {
        list.Begin(Viewpoint::OfPixels(Screen::Size()));
        Rendering::EventOverlay().Raise(list);
        list.Finish();
    }

    /// The area of the triangles that are painted, and their centre of gravity from the screen's middle.
    std::pair<float, Vec2> Coverage()
    {
        Paint();
        const MeshData& mesh = list.Loose();
        float total = 0;
        Vec2 moment;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            // The cross product spans a parallelogram, twice the triangle.
            const float area = Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            total += area;
            // Each triangle's centre counts by its area, so the way a shape is cut into triangles
            // does not matter.
            moment += area * (Vec2(corner(0) + corner(1) + corner(2)) / 3.0f - Screen::Size() / 2.0f);
        }
        // With nothing painted, as for a fill of 0, the division would give NaN.
        return {total, total > 0 ? moment / total : Vec2()};
    }

    DrawList list;
};

TEST_F(PaintingTest, AFillShowsTheRightPart)
{
    LoadCanvas(R"(
        Box: {components: {Rectangle: {size: 120}, Image: {}}})");
    Image& image = *Find<Image>("Box");
    // The box reaches from -60 to 60. Filled a quarter to the right, it shows -60 to -30, with its
    // middle at -45. Clockwise fills begin at the top: at 0.75 only the upper left quarter is
    // missing, which moves the centre to (10, -10).
    const std::tuple<ImageFill, float, Vec2> cases[] = {
        {ImageFill::Right, 0.25f, {-45, 0}},        {ImageFill::Down, 0.5f, {0, 30}},
        {ImageFill::Clockwise, 0.25f, {30, 30}},    {ImageFill::Clockwise, 0.75f, {10, -10}},
        {ImageFill::Anticlockwise, 0.5f, {-30, 0}}, {ImageFill::Clockwise, 0, {}},
    };
    for (const auto& [fill, amount, middle] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(fill), amount));
        image.SetFill(fill);
        image.SetFillAmount(amount);
        EXPECT_NEAR(Coverage().first, 120 * 120 * amount, 1);
        EXPECT_THAT(Coverage().second, IsAt(middle.x, middle.y));
    }
}

TEST_F(PaintingTest, MasksCutTogetherAndGroupsFadeTogether)
{
    LoadCanvas(R"(
        Outer:
          components: {Rectangle: {size: [100, 400]}, Mask: {}, CanvasGroup: {alpha: 0.5}}
          children:
            Inner:
              rotation: [0, 0, 90]
              components: {Rectangle: {at: [0, 20], size: [60, 400]}, Mask: {}}
              children:
                Box: {components: {Rectangle: {size: 900}, Image: {}, CanvasGroup: {alpha: 0.4}}})");
    // Turned by 90 degrees, the inner mask is 400 wide and 60 high. Outer leaves 100 of that
    // width, and the centre stays at Inner's height of 20.
    EXPECT_NEAR(Coverage().first, 100 * 60, 1);
    EXPECT_THAT(Coverage().second, IsAt(0, 20));
    // The alphas of nested groups multiply: 0.5 * 0.4.
    EXPECT_EQ(list.Loose().vertices.front().color.a, ToByte(0.2f));
}

TEST_F(PaintingTest, TheKitIsOneDrawCallUntilAMaterialComesBetween)
{
    LoadCanvas(R"(
        Shade: {use: kit/shade}
        Card: {use: kit/cards/epic, children: {Name: {components: {Text: {text: "Ж 能"}}}}}
        Between: {use: kit/shade}
        List: {use: kit/scroll, children: {Content/Row: {use: kit/row}}}
        Counter: {use: kit/pill, children: {Label: {components: {Text: {text: "250"}}}}})");
    Paint();
    EXPECT_EQ(list.Items().size(), 1U);

    const Ref<Material> spotlight = Content::Load<Material>("materials/spotlight");
    Find<Image>("Between")->SetMaterial(spotlight);
    Paint();
    // What lies before and after the image can no longer share a call, because the order of
    // painting must hold.
    ASSERT_EQ(list.Items().size(), 3U);
    EXPECT_EQ(spotlight, list.Items()[1].material);
    // Two triangles: the image alone, with no neighbour drawn in its material.
    EXPECT_EQ(list.Items()[1].range.indexCount, 6);
}

TEST_F(PaintingTest, ARendererIsTheCanvassOnlyWhileItIsUnderIt)
{
    LoadCanvas(R"(
        Sign: {use: kit/text/world})");
    const Ref<Renderer> sign = Find<Renderer>("Sign");
    EXPECT_TRUE(sign->IsSubmittedByOwner());
    sign->GetTransform().SetParent(nullptr);
    // The renderer learns of its new place during a frame, not within SetParent.
    RunFrames();
    EXPECT_FALSE(sign->IsSubmittedByOwner());
}

TEST_F(PaintingTest, ShapesCoverTheirAreaWithSmoothEdges)
{
    // Rounding four corners of radius 10 removes (4 - pi) * 100. The polygon with four corners is
    // a square whose diagonal is 81, so its area is half of 81 squared. A stroke lies inside the
    // edge, from radius 30 to 40.
    const std::pair<const char*, float> cases[] = {
        {"{shape: Circle, size: 80}", kPi * 40 * 40},
        {"{shape: Circle, size: 80, stroke: 10}", kPi * (40 * 40 - 30 * 30)},
        {"{size: [60, 40], radius: 10, turn: 30}", 60 * 40 - (4 - kPi) * 100},
        {"{shape: Polygon, count: 4, size: 81}", 81 * 81 / 2.0f},
        {"{size: 60}, {size: 20, mode: Erase}, {shape: Circle, mode: Inside}", 60 * 60 - 20 * 20},
        {"{shape: Icon, icon: stop, size: 96}", 48 * 48},
    };
    for (int index = 0; const auto& [layers, area] : cases) {
        const std::string id = fmt::format("shape{}", index++);
        AddFile(id, fmt::format("{{class: ShapeSprite, iconFont: kit/fonts/Icons, layers: [{}]}}", layers));
        float covered = 0;
        // A pixel on an edge counts by its alpha, so smooth edges add up to the true area.
        for (const PackedColor pixel : Content::Load<ShapeSprite>(id)->Rasterize()) {
            covered += pixel.Unpacked().a;
        }
        EXPECT_NEAR(covered, area, area * 0.005f) << layers;
    }
}

TEST_F(PaintingTest, AGlyphIsPaintedAgainOnceTheAtlasHasStartedAfresh)
{
    Font& font = *Content::Load<Font>("kit/fonts/Plain");
    GlyphAtlas& atlas = Interface::Glyphs();
    // Held by reference across many GlyphFor calls, so the font must keep its glyphs in place.
    Font::Glyph& stem = font.GlyphFor('I');
    atlas.Hold(font, stem);
    const Rect firstRegion = stem.region;
    // Fills the atlas with new glyphs until it starts afresh. Holding the stem after each one
    // makes it move as soon as that happens; the upper bound stops the loop if it never does.
    for (char32_t character = 0x4e00; stem.region == firstRegion && character < 0x5400; ++character) {
        atlas.Hold(font, font.GlyphFor(character));
        atlas.Hold(font, stem);
    }
    ASSERT_NE(stem.region, firstRegion);
    // The atlas keeps nothing of what it writes: the latest rectangle over a texel is what the graphics card holds.
    const std::vector<Texture::Written> written = atlas.GetTexture().TakeWritten();
    // Finds the byte at a place within the glyph's region, given as shares of its width and
    // height. It goes from the newest block to the oldest, since a later one overwrites what lies
    // below.
    const auto depthAt = [&](Vec2 share) {
        const glm::ivec2 texel = stem.region.PointAt(share) * atlas.GetTexture().Size();
        for (auto block = written.rbegin(); block != written.rend(); ++block) {
            const glm::ivec2 at = texel - glm::ivec2(block->x, block->y);
            if (at.x >= 0 && at.y >= 0 && at.x < block->width && at.y < block->height) {
                return static_cast<float>(block->bytes[static_cast<std::size_t>(at.y * block->width + at.x)]) / 255;
            }
        }
        return 0.0f;
    };
    // The letter is a single upright bar: its middle is covered, while a place near the left
    // border is not. Leftovers or a missing repaint would break one of the two.
    EXPECT_GT(depthAt({0.5f, 0.5f}), 0.55f);
    EXPECT_LT(depthAt({0.05f, 0.5f}), 0.2f);
}

}  // namespace
}  // namespace nightjar
