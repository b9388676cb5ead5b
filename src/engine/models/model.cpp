/*
 * Resolves the names that content writes in a model and has its shapes built into triangles.
 * OnLoad reports unknown colours and bones without stopping, so building has to cope with names
 * that are not found. Build and LowDetail hand the same shapes to BuildModel, which calls back
 * into the lookups here.
 */
#include "engine/models/model.h"

#include "engine/content/content.h"
#include "engine/models/model_builder.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(Model);

void Model::Describe(Type<Model>& type)
{
    type.Field("palette", &Model::palette);
    type.Field("skeleton", &Model::skeleton);
    type.Field("detail", &Model::detail);
    type.Field("shapes", &Model::shapes).Required();
}

std::optional<Color> Model::FindColor(const std::string& name) const
{
    const auto found = palette.find(name);
    // The palette comes first, so an entry named like a written colour hides that colour.
    return found != palette.end() ? found->second : Color::FromHex(name);
}

std::optional<Mat4> Model::FindBindPose(const std::string& bone) const
{
    const Ref<Transform> found = skeleton ? skeleton->GetTransform().Find("**/" + bone) : nullptr;
    if (!found) {
        return std::nullopt;
    }
    // Undoing the root's own matrix gives the same pose wherever the skeleton stands.
    return glm::inverse(skeleton->GetTransform().Matrix()) * found->Matrix();
}

// The skeleton and both bones must exist, as no lookup here is tested; the builder drops unknown
// names before it asks. If `other` does not hang from `bone`, the position of `bone` is the
// answer.
Vec3 Model::JointBetween(const std::string& bone, const std::string& other) const
{
    const bool otherHangs = static_cast<bool>(skeleton->GetTransform().Find("**/" + bone)->Find("**/" + other));
    return Vec3(FindBindPose(otherHangs ? other : bone).value()[3]);
}

void Model::OnLoad()
{
    CheckMentions(shapes);
}

MeshData Model::Build() const
{
    return BuildModel(*this, shapes, detail);
}

const Mesh& Model::LowDetail() const
{
    // About half the triangles of a body, and outlines that still hug it.
    constexpr float kLowDetail = 0.5f;
    if (!lowDetail) {
        // Scales the model's own detail: 0.8 becomes 0.4.
        lowDetail = std::make_unique<Mesh>(BuildModel(*this, shapes, detail * kLowDetail));
    }
    return *lowDetail;
}

void Model::CheckMentions(const ShapeList& list) const
{
    for (const ModelShape& shape : list.shapes) {
        const auto report = [&](const Mention& mention, std::string_view problem) {
            Content::Errors().Add(mention.where, fmt::format("shape {}: '{}' {}", shape.name, mention.text, problem));
        };

        List<Mention> colors = shape.color.names;
        if (shape.fade) {
            colors.push_back(*shape.fade);
        }
        for (const Mention& color : colors) {
            if (!FindColor(color.text)) {
                report(color, "is neither in the palette nor a colour");
            }
        }
        for (const std::optional<Mention>& bone : {shape.bone, shape.blend}) {
            if (bone && !FindBindPose(bone->text)) {
                report(*bone, "is not a bone of the model's skeleton");
            }
        }
        // A shape without members passes an empty list, which ends the recursion.
        CheckMentions(shape.group);
    }
}

}  // namespace nightjar
