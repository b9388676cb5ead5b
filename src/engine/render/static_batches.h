#pragma once

#include "engine/render/mesh_renderer.h"

#include <map>
#include <tuple>

namespace nightjar {

/// Merges the meshes of static objects, by material and by patch of ground, so that a level takes a few draw calls
/// and what is out of sight can still be left out. What is longer than a patch, such as the walls of a whole level,
/// is merged with its like along the level, its triangles in order of rows as long as a patch: each row is a part of
/// the batch's mesh, and the rows in sight are drawn in one call.
///
/// Nobody needs to tell it of a change: it compares each batch with its members, and builds it again if they differ.
class StaticBatches {
public:
    /// All the ways in which the scenery is ever seen: facing along +z, looking down by `tilts` degrees, and seeing
    /// up to `halfView` degrees to every side of the middle of the picture.
    struct Outlook {
        Vec2 tilts;
        float halfView = 0;
        /// Where the scenery's light comes from, for what throws shadows, or none.
        std::optional<Vec3> toSun;

        /// Ways of looking such that a face that shows its back to all of them does so to every way of the outlook.
        std::vector<Vec3> Ways() const;
        bool operator==(const Outlook&) const = default;
    };

    /// What a batch was built from.
    struct Member {
        Ref<MeshRenderer> renderer;
        Identity mesh;
        std::uint32_t meshVersion = 0;
        std::uint32_t poseVersion = 0;
        int part = 0;

        bool operator==(const Member&) const = default;
    };

    struct Batch {
        Mesh mesh;
        Ref<Material> material;
        int layer = 0;
        bool castsShadows = false;
        bool isLong = false;
        /// Round each part of the mesh.
        std::vector<Bounds> rows;
        std::vector<Member> members;
        std::vector<Member> candidates;
    };

    /// Takes over those of `renderers` that it can, and leaves the others in `rest`. Faces that cull their backs, and
    /// that show them to the whole of `outlook`, are left out, and so are they from what throws shadows when the sun
    /// sees their backs too; a new outlook has all built again.
    void Update(std::span<Renderer* const> renderers, std::vector<Renderer*>& rest,
                const std::optional<Outlook>& outlook = {});

    auto All() const { return std::views::values(batches); }
    /// The first and the last part of a batch that touch the frustum, if any do.
    static std::optional<std::pair<int, int>> RowsInside(const Batch& batch, const Frustum& frustum);
    /// Changes whenever a batch that casts shadows does.
    int CasterVersion() const { return casterVersion; }

private:
    /// Material, layer, shadows, row and column. What is longer than a patch has a row of its own.
    using Key = std::tuple<Identity, int, bool, int, int>;

    bool Enlist(Renderer& renderer);
    void Build(Batch& batch) const;

    std::map<Key, Batch> batches;
    std::optional<Outlook> outlook;
    std::vector<Vec3> ways;  // of the outlook
    int casterVersion = 0;
};

}  // namespace nightjar
