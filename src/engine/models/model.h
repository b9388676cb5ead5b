#pragma once

#include "engine/models/shape.h"
#include "engine/render/mesh.h"

namespace nightjar {

class Object;

/// A mesh that content writes as named, coloured shapes, optionally bound to the bones of a skeleton. The shapes are
/// merged when the triangles are first asked for. docs/models.md describes the format.
class Model : public Mesh {
public:
    static void Describe(Type<Model>& type);

    /// The bones that it is bound to, standing in the bind pose; none for a model that is not skinned.
    Ref<Object> Skeleton() const { return skeleton; }
    /// A name from the palette, or a colour written out.
    std::optional<Color> FindColor(const std::string& name) const;
    /// Where a bone stands in the skeleton's own space.
    std::optional<Mat4> FindBindPose(const std::string& bone) const;
    /// The bind position of whichever of two bones hangs from the other.
    Vec3 JointBetween(const std::string& bone, const std::string& other) const;

    /// Built as it is, with half the detail, when first asked for.
    const Mesh& LowDetail() const override;

private:
    void OnLoad() override;
    MeshData Build() const override;
    void CheckMentions(const ShapeList& list) const;

    std::map<std::string, Color> palette;
    Ref<Object> skeleton;
    float detail = 1;
    ShapeList shapes;
    mutable std::unique_ptr<Mesh> lowDetail;
};

}  // namespace nightjar
