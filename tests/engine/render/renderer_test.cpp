/*
 * Tests what renderers hold and report while scenes change: own materials, shader lookup,
 * skinning, trails and a scene's atmosphere. The tests load small scenes from text, alter them
 * through their components and read back colours, bounds or settings instead of comparing
 * pictures.
 */
#include "engine/render/render_settings.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/trail_renderer.h"
#include "render_test.h"

namespace nightjar {

NIGHTJAR_CLASS(TestBox);

namespace {

using RendererTest = EngineTest;

TEST_F(RendererTest, AnOwnMaterialIsPrivateAndGoesWithItsRendererButNotItsCopies)
{
    LoadObjects("Box: {components: {MeshRenderer: {material: materials/toon}}}");
    const Ref<MeshRenderer> original = Find<MeshRenderer>("Box");
    const Ref<Material> own = original->OwnMaterial();
    own->SetColor(Color::Red);
    EXPECT_EQ(original->OwnMaterial(), own);
    EXPECT_EQ(Content::Load<Material>("materials/toon")->GetColor(), Color::White);

    original->SetMeshData(BoxData());
    // The copy is made while the red colour and the new mesh are in place, and must keep both once
    // the original and its material are gone. The 12 triangles are 6 faces of 2 each.
    const Ref<MeshRenderer> copy = Instantiate(original);
    Destroy(original->GetObject());
    RunFrames();
    EXPECT_FALSE(own);
    EXPECT_EQ(copy->GetMaterial()->GetColor(), Color::Red);
    EXPECT_EQ(copy->GetMesh()->Data().TriangleCount(), 12);
}

TEST_F(RendererTest, ShadersAreFoundByName)
{
    EXPECT_FALSE(Shader::Find("Nightjar/Stylized Surface")->Silhouette());
    EXPECT_TRUE(Shader::Find("Nightjar/Stylized Surface Silhouette")->Silhouette());
    EXPECT_FALSE(Shader::Find("No such"));
}

TEST_F(RendererTest, ASkinFollowsItsBonesByNameAndRebindsToANewRootOrMesh)
{
    LoadObjects(R"(
        First:
          children:
            Body: {components: {SkinnedRenderer: {mesh: {class: TestBox, bone: Head}}}}
            Hips: {position: [0, 1, 0], children: {Head: {position: [0, 1, 0]}}}
        Second: {children: {Head: {position: [5, 0, 0]}, Tail: {position: [0, 0, 7]}}})");
    SkinnedRenderer& skin = *Find<SkinnedRenderer>("Body");
    const auto expectAt = [&](Vec3 place) {
        EXPECT_THAT(skin.PosedMesh().GetBounds().Center(), IsNearPoint(place));
        EXPECT_THAT(skin.WorldBounds().Center(), IsNearPoint(place));
    };
    expectAt({0, 2, 0});
    // A quarter turn about z takes Head's offset from (0, 1, 0) to (-1, 0, 0); added to Hips at
    // (0, 1, 0), that gives (-1, 1, 0).
    Find("Hips")->GetTransform().SetLocalEuler({0, 0, 90});
    expectAt({-1, 1, 0});
    skin.SetRoot(Find("Second")->GetTransform());
    expectAt({5, 0, 0});

    Mesh shared(BoxData());
    shared.Edit().bones = {{"Head"}, {"Tail", ComposeMatrix({0, 0, 2}, Quat(), Vec3(1))}};
    for (Vertex& vertex : shared.Edit().vertices) {
        // 51 of 255 gives Tail a fifth. Its matrix is the bone's resting place in the mesh, so
        // Tail moves the box by 7 - 2 = 5 along z, and the centre lands at 0.8 * (5, 0, 0) + 0.2 *
        // (0, 0, 5) = (4, 0, 1).
        vertex.bones = {.first = 0, .second = 1, .secondShare = 51};
    }
    skin.SetMesh(shared);
    EXPECT_THAT(skin.PosedMesh().GetBounds().Center(), IsNearPoint(Vec3(4, 0, 1)));
}

TEST_F(RendererTest, ATrailIsAsLongAsItsTimeAndShrinksToNothing)
{
    LoadObjects("Shot: {components: {TrailRenderer: {time: 0.2, width: 0}}}");
    TrailRenderer& trail = *Find<TrailRenderer>("Shot");
    for (int frame = 0; frame < 50; ++frame) {
        // At 3 units a second, 0.2 seconds of trail are 0.6 units long. The width of 0 keeps the
        // ribbon itself from adding to that size.
        trail.GetTransform().Move({3 * kFrame, 0, 0});
        RunFrames();
    }
    EXPECT_NEAR(trail.WorldBounds().Size().x, 0.6f, 0.01f);
    RunFor(0.6f);
    EXPECT_LT(trail.WorldBounds().Size().x, 0.02f);
}

TEST_F(RendererTest, AScenesAtmosphereEndsWithIt)
{
    LoadObjects("Air: {components: {Atmosphere: {fog: true}}}");
    EXPECT_TRUE(RenderSettings::Current().fog);
    LoadObjects("Nothing: {}");
    EXPECT_FALSE(RenderSettings::Current().fog);
}

}  // namespace
}  // namespace nightjar
