#include "units/perception/field_of_view.h"

#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace nightjar {

namespace {

class FieldOfViewTest : public GameTest {
protected:
    /// A watcher who stands off the origin and looks east, 6 m far and 45 degrees wide.
    void Load(std::string_view more = "")
    {
        LoadObjects(fmt::format(R"(
Watcher:
  position: [2, 0, 1]
  rotation: [0, 90, 0]
  children:
    Cone:
      components:
        MeshRenderer: {{}}
        FieldOfView: {{viewMeshFilter: ., obstacleMask: [Wall], meshResolution: 0.5, edgeResolveIterations: 6}}
{})",
                                more));
        Find<FieldOfView>("Cone")->Init(6, 45);
        RunFrames(11);
    }

    static const Mesh& Fan() { return *Find<MeshRenderer>("Cone")->GetMesh(); }

    /// The outline that the triangles use, after the apex.
    static std::span<const Vertex> Rim()
    {
        const MeshData& fan = Fan().Data();
        return std::span(fan.vertices).subspan(1, std::ranges::max(fan.indices));
    }
};

TEST_F(FieldOfViewTest, InTheOpenItIsAPlainSector)
{
    Load();
    // 22.5 steps are rounded to even, and the mesh has room for three points a step whether it needs them or not.
    const MeshData& fan = Fan().Data();
    ASSERT_EQ(fan.vertices.size(), 67U);
    ASSERT_EQ(fan.indices.size(), 195U);
    EXPECT_EQ(fan.vertices[0].position, Vec3());
    EXPECT_EQ(fan.vertices[0].uv, Vec2(0));

    const std::span<const Vertex> rim = Rim();
    ASSERT_EQ(rim.size(), 23U);
    for (const Vertex& vertex : rim) {
        EXPECT_NEAR(Length(vertex.position), 6, 1e-3);
        EXPECT_EQ(vertex.uv, Vec2(1));
    }
    EXPECT_NEAR(SignedAngle(kForward, rim.front().position, kUp), -22.5f, 0.01f);
    EXPECT_NEAR(SignedAngle(kForward, rim.back().position, kUp), 22.5f, 0.01f);
    for (const Vertex& unused : std::span(fan.vertices).subspan(rim.size() + 1)) {
        EXPECT_EQ(unused.position, Vec3());
        EXPECT_EQ(unused.uv, Vec2(0));
    }
    EXPECT_EQ(fan.indices[3 * 21 + 2], 23U);
    EXPECT_TRUE(std::ranges::all_of(std::span(fan.indices).subspan(3 * 22), [](VertexIndex i) { return i == 0; }));
}

TEST_F(FieldOfViewTest, AWallCutsItAtItsCornerAndOtherLayersDoNot)
{
    // As the watcher sees it, the wall is 3 m ahead and covers everything to the right of x = 0.37.
    Load(R"(
Wall: {layer: Wall, position: [5.1, 0, -1.37], components: {BoxCollider: {size: [0.2, 2, 4]}}}
Pane: {layer: Glass, position: [4, 0, 1], components: {BoxCollider: {size: [0.2, 2, 9]}}})");

    const std::span<const Vertex> rim = Rim();
    const auto firstCut = std::ranges::find_if(rim, [](const Vertex& vertex) { return vertex.uv.y < 1; });
    ASSERT_NE(firstCut, rim.begin());
    ASSERT_NE(firstCut, rim.end());
    EXPECT_NEAR(firstCut->position.x, 0.37f, 0.005f);
    EXPECT_LT(Angle(firstCut->position, std::prev(firstCut)->position), 0.05f);
    for (const Vertex& vertex : std::span(firstCut, rim.end())) {
        EXPECT_NEAR(vertex.position.z, 3.1f, 0.101f);  // on its face or its end
        EXPECT_NEAR(vertex.uv.y, Length(vertex.position) / 6, 1e-3);
    }
}

TEST_F(FieldOfViewTest, ItIsRedrawnEveryFrameOnlyWhileItMoves)
{
    Load();
    const std::uint32_t before = Fan().Version();
    RunFrames(33);
    EXPECT_EQ(Fan().Version() - before, 3U);

    for (int frame = 0; frame < 10; ++frame) {
        Find<Transform>("Watcher")->Rotate({0, 0.05f, 0});
        RunFrames();
    }
    EXPECT_EQ(Fan().Version() - before, 13U);
}

}  // namespace

}  // namespace nightjar
