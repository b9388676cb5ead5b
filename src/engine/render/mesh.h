#pragma once

#include "engine/content/asset.h"
#include "engine/render/mesh_data.h"

#include <optional>

namespace nightjar {

/// Triangles that renderers can share. It reaches the graphics card when it is first drawn and again after each
/// change, which is cheap enough for every frame; the card's copy goes when the mesh does.
///
/// A component that makes a mesh at run time may simply hold one as a field.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);

    const MeshData& Data() const;
    /// For changes that are made at once: do not keep the reference.
    MeshData& Edit();
    void SetData(MeshData newData);

    const Bounds& GetBounds() const;
    /// For each vertex, the way in which an outline grows from it. Vertices in one place agree, so that the outline
    /// does not tear at a sharp edge.
    std::span<const Vec3> Hull() const;
    /// Lets whoever has just edited the mesh say so, where that is cheaper than working it out.
    std::vector<Vec3>& EditHull() { return hull; }
    /// Changes with every edit.
    std::uint32_t Version() const { return version; }
    /// What stands in for it at Low quality: the same shape in fewer triangles, with the same bones, or else itself.
    virtual const Mesh& LowDetail() const { return *this; }

protected:
    /// Makes the triangles when they are first needed, for a mesh that content describes in some other way.
    virtual MeshData Build() const { return {}; }

private:
    friend class MeshRenderer;

    /// Never the same twice, so that assigning one mesh to another counts as a change too.
    static std::uint32_t NextVersion();

    mutable std::optional<MeshData> data;
    mutable std::optional<Bounds> bounds;
    mutable std::vector<Vec3> hull;
    std::uint32_t version = NextVersion();
    bool belongsToRenderer = false;
};

}  // namespace nightjar
