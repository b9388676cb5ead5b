/*
 * Sweeps a profile of points along building edges into one mesh. On waking, the component takes
 * its edges from the outline above it, and `Sweep` adds a band of quads for each. The lid goes
 * into the same mesh, which the renderer gets once, complete.
 */
#include "authoring/building/moulding.h"

#include "engine/render/mesh_renderer.h"

namespace nightjar {
namespace {

/// How far a moulding runs on past the end of its edge, for each metre that it stands out.
float Mitre(Corner corner)
{
    // 1 for an outer corner, -1 for an inner one and 0 for none.
    return static_cast<float>((corner == Corner::Outer) - (corner == Corner::Inner));
}

}  // namespace

NIGHTJAR_CLASS(Moulding);

void Moulding::Describe(Type<Moulding>& type)
{
    type.Field("along", &Moulding::along);
    type.Field("profile", &Moulding::profile).Required();
    type.Field("colors", &Moulding::colors);
    type.Field("lid", &Moulding::lid);
    type.Rule(&Moulding::Check);
}

void Moulding::Check(Complaints& complaints) const
{
    if (profile.Count() < 2 || (!colors.empty() && colors.Count() != profile.Count())) {
        complaints.push_back("needs at least two points, and no colours or one for each point");
    }
    if (!Get<MeshRenderer>()) {
        complaints.push_back("needs a MeshRenderer beside it");
    }
}

void Moulding::OnWake()
{
    const Ref<BuildingOutline> outline = GetInParents<BuildingOutline>();
    MeshData mesh;
    for (const Edge& edge : outline->Edges(along)) {
        Sweep(mesh, edge);
    }
    if (lid) {
        for (const Area& wall : outline->Walls()) {
            AddLevelQuad(mesh, wall, profile.back().y, ColorAt(profile.Count() - 1));
        }
    }
    Get<MeshRenderer>()->SetMeshData(std::move(mesh));
}

void Moulding::Sweep(MeshData& mesh, const Edge& edge) const
{
    const Vec3 outwards = edge.Outwards();
    // At an outer corner, a point 0.1 m out also goes 0.1 m past the end, so that faces at right
    // angles meet on the diagonal. At an inner one it stops 0.1 m short.
    const Vec3 leftSpread = outwards - edge.Along() * Mitre(edge.leftCorner);
    const Vec3 rightSpread = outwards + edge.Along() * Mitre(edge.rightCorner);
    for (int low = 0; low + 1 < profile.Count(); ++low) {
        const Vec2 rise = profile[low + 1] - profile[low];
        // The segment turned by a quarter: one that rises straight faces outwards, one that runs
        // back to the wall faces up. Segments share no vertices, so the shading can break between
        // them.
        const Vec3 normal = Normalized(outwards * rise.y - kUp * rise.x);
        const auto add = [&](Vec3 foot, Vec3 spread, int point) {
            const Vec3 position = foot + spread * profile[point].x + kUp * profile[point].y;
            return mesh.AddVertex({.position = position, .normal = normal, .color = ColorAt(point)});
        };
        const VertexIndex first = add(edge.Left(), leftSpread, low);
        add(edge.Left(), leftSpread, low + 1);
        add(edge.Right(), rightSpread, low + 1);
        add(edge.Right(), rightSpread, low);
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace nightjar
