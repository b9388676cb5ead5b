/*
 * Builds ground shapes, rings, borders and camera pictures and measures the results. Flat meshes
 * are judged by their signed area and bounds, while component tests load a small scene from inline
 * text and then look up its objects by name. A mesh that must not change is checked through its
 * version number, so a needless rebuild shows even if the geometry comes out the same.
 */
#include "engine/render/mesh_renderer.h"
#include "foundation/meshes/mesh_utils.h"
#include "foundation/meshes/progress_bar_mesh.h"
#include "foundation/rendering/rendering_utils.h"
#include "foundation/rendering/shader_utils.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using Meshes = EngineTest;

// Asks for 400 segments and opens the generator's vertex limit and vertex count to the capacity
// test.
class FineRing : public GeometryGenerator {
public:
    int Budget() const { return maxVertices; }
    int Built() const { return verts.Count(); }

private:
    void ConstructMesh() override { GenerateRing(1, 2, 400); }
};
NIGHTJAR_CLASS(FineRing);

/// A triangle that faces down counts against it.
float AreaFacingUp(const MeshData& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int offset) { return mesh.vertices.at(mesh.indices[i + offset]).position; };
        // Half the cross product's y is the triangle's area as seen from above, negative if its
        // corners wind the other way.
        area += Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    return area;
}

TEST_F(Meshes, GroundShapesFaceUpAndCoverTheirArea)
{
    // The tolerance leaves room for straight edges: a 60-sided polygon of radius 2 covers about
    // 12.54, against 12.57 for 4 pi.
    EXPECT_NEAR(AreaFacingUp(MeshUtils::GetCircleMesh(2, 60)), 4 * kPi, 0.05f);
    EXPECT_NEAR(AreaFacingUp(MeshUtils::GetSimpleRing(1, 2, 80)), 3 * kPi, 0.05f);
    EXPECT_NEAR(AreaFacingUp(MeshUtils::GetRingMesh(1, 2, 80)), 3 * kPi, 0.05f);
    EXPECT_EQ(MeshUtils::GetCircleMesh(2, 2).TriangleCount(), 0);
}

TEST_F(Meshes, ASmartRingDropsOntoTheGroundOrFarBelow)
{
    LoadObjects("Step: {layer: Ground, position: [2, -1, 0], components: {BoxCollider: {size: [3, 1, 9]}}}");
    const Bounds bounds = MeshUtils::GetSmartRingMesh({}, 1, 2, 9).ComputeBounds();
    // The step is 1 high and centred at y -1, so its top lies at -0.5. It starts at x 0.5, so the
    // ring's other side finds no ground and falls to -100.
    EXPECT_NEAR(bounds.max.y, -0.5f, 0.01f);
    EXPECT_EQ(bounds.min.y, -100);
}

TEST_F(Meshes, AShapeBeyondTheCapacityComesOutWhole)
{
    LoadObjects("Ring: {components: {MeshRenderer: {}, FineRing: {}}}");
    FineRing& ring = *Find<FineRing>("Ring");
    ring.GenerateMesh(false);
    EXPECT_EQ(Find<MeshRenderer>("Ring")->GetMesh()->Data().TriangleCount(), 800);
    EXPECT_EQ(ring.Built(), 4 * 400);
    // The limit follows what was built: 400 segments of 4 vertices make 1600, and the limit ends
    // one above that.
    EXPECT_EQ(ring.Budget(), 4 * 400 + 1) << "for the next generation";
}

TEST_F(Meshes, AProgressRingIsRebuiltOnlyForAVisibleChange)
{
    LoadObjects("Bar: {components: {MeshRenderer: {}, ProgressBarMesh: {R0: 1, R1: 2, value: 0.25}}}");
    const Mesh& mesh = *Find<MeshRenderer>("Bar")->GetMesh();
    EXPECT_TRUE(Approximately(mesh.GetBounds().Center(), Vec3(1, -1, 0)));

    // 0.256 is just 0.002 from the value set before it but 0.006 from the 0.25 the mesh was built
    // with, so small steps must not get lost.
    for (const auto& [value, rebuilt] : {std::pair(0.254f, false), std::pair(0.256f, true)}) {
        const std::uint32_t version = mesh.Version();
        Find<ProgressBarMesh>("Bar")->value.SetValue(value);
        RunFrames();
        EXPECT_EQ(mesh.Version() != version, rebuilt);
    }
}

TEST_F(Meshes, BordersLineWhatTheCameraSees)
{
    LoadObjects(R"(
        Eye: {components: {Camera: {main: true, orthographic: true, orthographicSize: 4}}}
        Wall: {position: [0, 0, 10.5], components: {BoxCollider: {size: [50, 50, 1]}}}
        Frame: {components: {SetBorders: {planeMask: all}}, children: {Bottom: {}, Right: {}, Top: {}, Left: {}}}
    )");
    EXPECT_NEAR(Find<Transform>("Right")->LocalScale().x, 16, 0.01f);
    // The view reaches 4 units up from its centre, and the border's centre lies another 0.5 *
    // cos(30 degrees), about 0.43, beyond that edge.
    EXPECT_NEAR(Find<Transform>("Top")->Position().y, 4 + 0.5f * std::cos(30 * kDegToRad), 0.01f);
}

TEST_F(Meshes, APictureOfAnObjectFitsItAndLeavesNoTrace)
{
    LoadObjects(R"(
        Eye: {components: {Camera: {fieldOfView: 90}}}
        Disc: {layer: Props, position: [5, 0, 0], components: {MeshRenderer: {}}}
    )");
    Find<MeshRenderer>("Disc")->SetMeshData(MeshUtils::GetCircleMesh(1, 4));
    RenderingUtils::PlaceCameraToFitObject(*Find<Camera>("Eye"), *Find("Disc"), 2);
    EXPECT_TRUE(Approximately(Find<Transform>("Eye")->Position(), Vec3(5, 0, -3)));

    EXPECT_EQ(RenderingUtils::RenderObjectToTexture(*Find("Disc"), {64, 32}, {})->Size(), Vec2(64, 32));
    // The helper camera may last until the frame ends, so a frame passes before the scene is
    // searched for leftovers.
    RunFrames();
    EXPECT_EQ(Find("Disc")->Layer(), Layers::Named("Props"));
    EXPECT_FALSE(Find("Render Camera"));
}

TEST_F(Meshes, TheToonShadersAreFound)
{
    EXPECT_FALSE(ShaderUtils::GetSimpleToonShader()->Silhouette());
    EXPECT_TRUE(ShaderUtils::GetSilhouetteToonShader()->Silhouette());
    EXPECT_FALSE(ShaderUtils::GetShader("Missing"));
}

}  // namespace
}  // namespace nightjar
