/*
 * Writes small models as YAML, loads them through Content and checks the meshes they become.
 * Shapes are judged by what can be measured on the finished mesh: volume, bounds, triangle counts,
 * the order of indices and the bones of vertices. The fixture supplies a skeleton with two
 * mirrored arms and a way to build a model from a line of shapes. The last test feeds in mistakes
 * and checks the errors reported for them.
 */
#include "engine/models/model.h"

#include "engine/content/content.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    ModelTest()
    {
        AddFile("skeleton", R"(
            scale: 4
            children:
              ArmL: {position: [-1, 2, 0], children: {HandL: {position: [0, -1, 0]}}}
              ArmR: {position: [1, 2, 0], children: {HandR: {position: [0, -1, 0]}}}
        )");
    }

    // The fields are pasted in front of the shapes, so they must end with a comma. The returned
    // mesh belongs to the loaded model.
    const MeshData& Build(std::string_view shapes, std::string_view fields = "")
    {
        // Each model gets an id of its own, so that a test can build several without one file
        // standing in for another.
        const std::string id = fmt::format("model{}", ++made);
        AddFile(id, fmt::format("{{class: Model, {} shapes: {{{}}}}}", fields, shapes));
        return Content::Load<Model>(id)->Data();
    }

private:
    int made = 0;
};

/// Comes out right only for a closed mesh whose triangles all face outwards.
float Volume(const MeshData& mesh)
{
    // Adds up the signed volumes of the tetrahedra between each triangle and one fixed point. In a
    // closed mesh the parts outside cancel out, wherever that point is. It lies away from the
    // origin because a face in a plane through the point adds nothing, and its absence would go
    // unnoticed.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position - Vec3(3, 5, 7); };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

MATCHER_P2(Spans, low, high, "")
{
    const Bounds bounds = arg.ComputeBounds();
    return Distance(bounds.min, low) < 0.01f && Distance(bounds.max, high) < 0.01f;
}

TEST_F(ModelTest, EveryFormIsClosedFacesOutwardsAndHasItsVolume)
{
    // The volumes follow from the sizes, which are full widths and not radii. The rounded box is a
    // core of 1, six slabs of 0.5, twelve quarter cylinders that make 3 * kPi / 4, and eight
    // corners that make a sphere of kPi / 6. The capsule's 3 includes its caps, leaving a cylinder
    // of length 2. The torus is 3 across with a tube of 1, so its ring has radius 1. The extruded
    // outline is 3 by 2 with a notch of 1, and 2 deep.
    const std::pair<std::string_view, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0.5", 4 + kPi * 11 / 12},
        {"box: 1, taper: 0", 1 / 3.0f},
        {"box: 1, position: [2, 0, 0], mirror: [X, Y], faceted: true", 4},
        {"sphere: [2, 4, 1]", kPi * 4 / 3},
        {"sphere: 2, slice: [0.5, 1]", kPi * 2 / 3},
        {"sphere: 2, arc: [30, 120]", kPi / 3},
        {"capsule: [1, 3]", kPi * 2 / 3},
        {"cylinder: [2, 1]", kPi},
        {"cone: [2, 3]", kPi},
        {"torus: [3, 1]", kPi * kPi / 2},
        {"torus: [3, 1], arc: [0, 180]", kPi * kPi / 4},
        {"lathe: [[1, 2], [1, 1], [2, 1], [2, 0]]", 5 * kPi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], depth: 2", 10},
    };
    for (const auto& [shape, volume] : cases) {
        const MeshData& mesh = Build(fmt::format("only: {{{}}}", shape), "detail: 4,");
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.025f) << shape;
    }
}

TEST_F(ModelTest, PlacesShapesByBaseEndsGroupsAndRepetition)
{
    // The base is the middle of the bottom, and the box turns about it: its height of 4 ends up
    // along z, starting at 0.
    EXPECT_THAT(Build("a: {box: [1, 4, 1], base: [0, 1, 0], rotation: [90, 0, 0]}"),
                Spans(Vec3(-0.5, 0.5, 0), Vec3(0.5, 1.5, 4)));
    // The two ends are the centres of the caps, so the capsule reaches half its width beyond each.
    EXPECT_THAT(Build("a: {capsule: 1, sides: 8, from: [1, 0, 0], to: [4, 0, 0]}"),
                Spans(Vec3(0.5, -0.5, -0.5), Vec3(4.5, 0.5, 0.5)));
    // The group's scale applies to the steps as well: boxes of size 2 stand at z = 0, 2 and 4.
    EXPECT_THAT(Build("g: {scale: 2, position: [9, 0, 0], shapes: {a: {box: 1, repeat: {count: 3, step: [0, 0, 1]}}}}"),
                Spans(Vec3(8, -1, -1), Vec3(10, 1, 5)));
}

TEST_F(ModelTest, SpendsNoTrianglesOnWhatIsFlatOrOmitted)
{
    EXPECT_EQ(Build("a: {box: [1, 0, 1]}").TriangleCount(), 2);
    EXPECT_EQ(Build("a: {box: 1, omit: [Bottom, Back]}").TriangleCount(), 8);
    // One strip for each edge is enough for so small a rounding: 12 triangles for the faces, 24
    // for the edges and 8 for the corners.
    EXPECT_EQ(Build("a: {box: 1, round: 0.03}").TriangleCount(), 44);
}

TEST_F(ModelTest, WhatHasNoOutlineComesLastAndOutsideTheOutlinedPart)
{
    const MeshData& mesh = Build(
        "a: {box: 1, outline: 0}, b: {box: 1, position: [3, 0, 0]}, c: {box: 1, position: [6, 0, 0], outline: 0.5}");
    ASSERT_EQ(mesh.PartCount(), 1);
    // A box has 12 triangles and so 36 indices. Box a is written first but must come after b and
    // c, so that the outlined part is one unbroken run from the start.
    EXPECT_EQ(mesh.Part(0).indexCount, 3 * 36);
    EXPECT_EQ(mesh.Part(0).OutlinedCount(), 2 * 36);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        EXPECT_EQ(mesh.vertices[mesh.indices[i]].finish.outline == 0, i >= 2 * 36) << i;
    }
    EXPECT_FLOAT_EQ(Volume(mesh), 3) << "every triangle is kept, facing as it did";
}

TEST_F(ModelTest, AnExtendingModelRecoloursReplacesRemovesAndAdds)
{
    AddFile("base", R"(
        class: Model
        palette: {coat: "#ff0000"}
        shapes:
          body: {sphere: 9, color: coat}
          hat: {box: 20}
    )");
    // Setting the sphere to null takes away the inherited form, as a shape must have exactly one.
    // The body keeps its inherited colour name, which is looked up in the derived palette and so
    // turns blue.
    AddFile("derived", R"(
        extends: base
        palette: {coat: "#0000ff"}
        shapes:
          body: {sphere: null, box: 2}
          hat: remove
          tail: {box: 1, position: [0, 0, -2]}
    )");
    const MeshData& mesh = Content::Load<Model>("derived")->Data();
    // The body reaches from -1 to 1 and the tail back to -2.5. A hat left in place would stretch
    // the bounds to 10.
    EXPECT_THAT(mesh, Spans(Vec3(-1, -1, -2.5), Vec3(1)));
    EXPECT_EQ(mesh.vertices.front().color, PackedColor(Color::Blue));
}

TEST_F(ModelTest, AMirrorImageMovesWithTheTwinBoneAndBlendsNearTheJoint)
{
    const MeshData& mesh = Build("arm: {box: [0.2, 1], position: [0, -0.5, 0], bone: ArmL, blend: HandL, mirror: [X]}",
                                 "skeleton: skeleton,");
    // The shape is placed relative to ArmL at (-1, 2, 0), so its centre is at height 1.5, and its
    // mirror image lies on the other side of the model. The skeleton's scale of 4 does not enter
    // into the mesh.
    EXPECT_THAT(mesh, Spans(Vec3(-1.1, 1, -0.1), Vec3(1.1, 2, 0.1)));
    for (const Vertex& vertex : mesh.vertices) {
        const std::string side = vertex.position.x < 0 ? "L" : "R";
        EXPECT_EQ(mesh.bones.at(vertex.bones.first).name, "Arm" + side);
        EXPECT_EQ(mesh.bones.at(vertex.bones.second).name, "Hand" + side);
        // The lower end of the box lies at the hand's joint, where both bones share equally, 128
        // being half of a byte's range. The upper end belongs to the arm alone.
        EXPECT_NEAR(vertex.bones.secondShare, vertex.position.y < 1.5f ? 128 : 0, 2);
    }
}

TEST_F(ModelTest, ItsLowDetailCopyHasFewerSidesOnTheSameBones)
{
    // Sides that are counted out are thinned to no fewer than six, unless there were fewer, and never added to: a
    // model of twice the detail keeps them in its copy.
    const std::tuple<std::string_view, std::string_view, int, int> cases[] = {
        {"sides: 16,", "", 16, 8}, {"sides: 10,", "", 10, 6},
        {"sides: 5,", "", 5, 5},   {"sides: 16,", "detail: 2,", 16, 16},
        {"", "", 20, 10},
    };
    const auto boneNames = [](const MeshData& mesh) {
        std::vector<std::string> names;
        std::ranges::transform(mesh.bones, std::back_inserter(names), &MeshBone::name);
        return names;
    };
    int made = 0;
    for (const auto& [sides, fields, full, low] : cases) {
        const std::string id = fmt::format("coarse{}", ++made);
        AddFile(id, fmt::format("{{class: Model, skeleton: skeleton, {} shapes: {{only: {{lathe: [[1, 0], [1, 1]], {} "
                                "bone: ArmL, mirror: [X]}}}}}}",
                                fields, sides));
        const Model& model = *Content::Load<Model>(id);
        const MeshData& coarse = model.LowDetail().Data();
        // Each side of each mirror image has its wall of two triangles and one for each end.
        EXPECT_EQ(model.Data().TriangleCount(), 8 * full) << id;
        // Ten sides would halve to five but stop at six, which makes 48 triangles instead of 80.
        EXPECT_EQ(coarse.TriangleCount(), 8 * low) << id;
        // The names must agree in order too, since vertices refer to bones by index.
        EXPECT_EQ(boneNames(coarse), boneNames(model.Data())) << id;
        EXPECT_THAT(boneNames(coarse), ElementsAre("ArmL", "ArmR"));
    }
}

TEST_F(ModelTest, ReportsEachMistakeAtItsLine)
{
    AddFile("broken", R"(
        class: Model
        shapes:
          both: {box: 1, sphere: 1}
          flat: {sphere: [0, 1]}
    )");
    AddFile("misnamed", R"(
        class: Model
        skeleton: skeleton
        shapes:
          painted: {box: 1, color: mauve}
          loose: {box: 1, bone: Tail, blend: ArmL}
    )");
    // Both models are built before the errors are taken, and a mistake must not keep the mesh from
    // being asked for.
    Content::Load<Model>("broken")->Data();
    Content::Load<Model>("misnamed")->Data();
    // Exactly these four errors are expected, in this order. Lines count from the one with the
    // class, so the break that opens the raw string is not among them.
    EXPECT_THAT(TakeContentErrors(), ElementsAre(testing::AllOf(HasSubstr("broken.yaml:3:"), HasSubstr("exactly one")),
                                                 testing::AllOf(HasSubstr("broken.yaml:4:"), HasSubstr("size")),
                                                 testing::AllOf(HasSubstr("misnamed.yaml:4:"), HasSubstr("mauve")),
                                                 testing::AllOf(HasSubstr("misnamed.yaml:5:"), HasSubstr("Tail"))));
}

}  // namespace
}  // namespace nightjar
