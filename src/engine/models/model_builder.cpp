#include "engine/models/model_builder.h"

#include "engine/models/model.h"

namespace nightjar {
namespace {

/// How far from a joint a blended shape still feels the other bone, in metres.
constexpr float kBlendReach = 0.14f;

/// What a shape takes from the groups round it.
struct Setting {
    Mat4 matrix{1};  // into the model's space
    Vec3 flip{1};    // the mirrorings so far, which a bone's shapes undergo in the model's space
    std::string color = "#ffffff";
    std::string fade;
    std::string bone;
    std::string blend;
    float shade = 1;
    float detail = 1;
    Finish finish;
};

/// The scales that make a shape and each of its mirror images.
std::vector<Vec3> Images(const List<MirrorAxis>& axes)
{
    std::vector<Vec3> images{Vec3(1)};
    for (const MirrorAxis axis : axes) {
        for (Vec3 image : std::vector(images)) {
            image[static_cast<int>(axis)] *= -1;
            images.push_back(image);
        }
    }
    return images;
}

Mat4 Scaling(Vec3 scale)
{
    return ComposeMatrix({}, {}, scale);
}

class Builder {
public:
    explicit Builder(const Model& model) : model(model) {}

    void Add(const ModelShape& shape, const Setting& outer)
    {
        Setting setting = Inherit(shape, outer);
        const Surface surface = shape.Build(setting.detail, shape.Reach());
        const float underside = surface.Extent().min.y;
        for (const Vec3& image : Images(shape.mirror)) {
            setting.flip = outer.flip * image;
            const Mat4 parent = ParentSpace(shape, outer, image);
            for (int copy = 0; copy < shape.repeat.count; ++copy) {
                setting.matrix = parent * shape.Placement(copy, underside);
                if (!shape.color.names.empty()) {
                    setting.color = shape.color.names[copy % shape.color.names.Count()].text;
                }
                Append(surface, setting);
                for (const ModelShape& member : shape.group.shapes) {
                    Add(member, setting);
                }
            }
        }
    }

    MeshData Take()
    {
        if (mesh.bones.size() == 1 && mesh.bones.front().name.empty()) {
            mesh.bones.clear();
        }
        mesh.PutOutlinedFirst();
        return std::move(mesh);
    }

private:
    static Setting Inherit(const ModelShape& shape, Setting setting)
    {
        setting.fade = shape.fade ? shape.fade->text : setting.fade;
        setting.bone = shape.bone ? shape.bone->text : setting.bone;
        setting.blend = shape.blend ? shape.blend->text : setting.blend;
        setting.shade *= shape.shade;
        setting.detail *= shape.detail;
        setting.finish.glow = shape.glow ? ToByte(*shape.glow) : setting.finish.glow;
        setting.finish.gloss = shape.gloss ? ToByte(*shape.gloss) : setting.finish.gloss;
        setting.finish.outline = shape.outline ? ToByte(*shape.outline) : setting.finish.outline;
        return setting;
    }

    /// A shape on a bone is mirrored across the whole model, any other across its group.
    Mat4 ParentSpace(const ModelShape& shape, const Setting& outer, Vec3 image) const
    {
        if (shape.bone) {
            return Scaling(outer.flip * image) * model.FindBindPose(shape.bone->text).value_or(Mat4(1));
        }
        return outer.matrix * Scaling(image);
    }

    void Append(const Surface& surface, const Setting& setting)
    {
        if (surface.triangles.empty()) {
            return;
        }
        const std::size_t first = mesh.vertices.size();
        mesh.Append(Paint(surface, setting), setting.matrix);
        Bind(std::span(mesh.vertices).subspan(first), setting);
    }

    /// Leaves out the points that no triangle uses.
    MeshData Paint(const Surface& surface, const Setting& setting) const
    {
        const Color top = model.FindColor(setting.color).value_or(Color::Magenta);
        const Color bottom = model.FindColor(setting.fade).value_or(top);
        const Color shade{setting.shade, setting.shade, setting.shade};
        const Bounds extent = surface.Extent();

        MeshData painted;
        std::vector<std::optional<VertexIndex>> vertexOf(surface.points.size());
        for (const Surface::Triangle& triangle : surface.triangles) {
            for (const int corner : triangle) {
                if (!vertexOf[corner]) {
                    const auto& [position, normal] = surface.points[corner];
                    const Color color = Lerp(top, bottom, InverseLerp(extent.max.y, extent.min.y, position.y)) * shade;
                    vertexOf[corner] = painted.AddVertex(
                        {.position = position, .normal = normal, .color = color, .finish = setting.finish});
                }
                painted.indices.push_back(*vertexOf[corner]);
            }
        }
        return painted;
    }

    void Bind(std::span<Vertex> vertices, const Setting& setting)
    {
        const std::string bone = OnItsSide(setting.bone, setting);
        const std::string blend = OnItsSide(setting.blend, setting);
        const std::uint8_t index = BoneIndex(bone);
        for (Vertex& vertex : vertices) {
            vertex.bones = {index, index, 0};
        }
        if (bone.empty() || blend.empty()) {
            return;
        }

        // The bones share the vertices evenly on the plane through their joint that faces the shape's middle.
        const Vec3 joint = model.JointBetween(bone, blend);
        Vec3 inwards;
        for (const Vertex& vertex : vertices) {
            inwards += vertex.position - joint;
        }
        inwards = Normalized(inwards);
        const std::uint8_t second = BoneIndex(blend);
        for (Vertex& vertex : vertices) {
            const float share = InverseLerp(kBlendReach, -kBlendReach, Dot(vertex.position - joint, inwards));
            vertex.bones = {index, second, ToByte(SmoothStep(0, 1, share))};
        }
    }

    /// The bone of this name, or its twin for a mirror image. Empty for a bone that the skeleton lacks.
    std::string OnItsSide(const std::string& bone, const Setting& setting) const
    {
        if (bone.empty() || !model.FindBindPose(bone)) {
            return {};
        }
        if (setting.flip.x < 0 && (bone.ends_with('L') || bone.ends_with('R'))) {
            std::string twin = bone;
            twin.back() = bone.ends_with('L') ? 'R' : 'L';
            if (model.FindBindPose(twin)) {
                return twin;
            }
        }
        return bone;
    }

    /// Shapes without a bone share one without a name, which no skeleton moves.
    std::uint8_t BoneIndex(const std::string& bone)
    {
        auto found = std::ranges::find(mesh.bones, bone, &MeshBone::name);
        if (found == mesh.bones.end()) {
            found = mesh.bones.insert(found, {bone, bone.empty() ? Mat4(1) : model.FindBindPose(bone).value()});
        }
        return static_cast<std::uint8_t>(found - mesh.bones.begin());
    }

    const Model& model;
    MeshData mesh;
};

}  // namespace

MeshData BuildModel(const Model& model, const ShapeList& shapes, float detail)
{
    Builder builder(model);
    for (const ModelShape& shape : shapes.shapes) {
        builder.Add(shape, {.detail = detail});
    }
    return builder.Take();
}

}  // namespace nightjar
