/*
 * Fills walls with evenly spaced meshes, all appended to one. On waking, the component passes the
 * edges it may dress to `Dress`, which picks a mesh for each place and leaves out those that
 * `IsCovered` rejects. The renderer gets the result once.
 */
#include "authoring/building/wall_dressing.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(WallDressing);

void WallDressing::Describe(Type<WallDressing>& type)
{
    type.Field("along", &WallDressing::along);
    type.Field("meshes", &WallDressing::meshes).Required();
    type.Field("spacing", &WallDressing::spacing);
    type.Field("heights", &WallDressing::heights);
    type.Field("avoids", &WallDressing::avoids);
    type.Rule(&WallDressing::Check);
}

void WallDressing::Check(Complaints& complaints) const
{
    if (meshes.empty() || meshes.Contains(nullptr) || spacing <= 0 || !Get<MeshRenderer>()) {
        complaints.push_back("needs meshes, a spacing above zero, and a MeshRenderer beside it");
    }
}

void WallDressing::OnWake()
{
    MeshData mesh;
    for (const Edge& edge : GetInParents<BuildingOutline>()->Edges(along)) {
        // North is positive z: its faces have 1 here, those to the east and west 0, those to the
        // south -1.
        if (edge.Outwards().z < 0.5f) {
            Dress(mesh, edge);
        }
    }
    Get<MeshRenderer>()->SetMeshData(std::move(mesh));
}

bool WallDressing::IsCovered(Vec3 place, const Edge& edge) const
{
    constexpr float kClearance = 0.45f;  // metres
    return avoids != LayerMask() && Physics::NearestInSphere(place + edge.Outwards() * 0.2f, kClearance, avoids);
}

void WallDressing::Dress(MeshData& mesh, const Edge& edge) const
{
    // Seeded by the edge's left end, so a wall gets the same picks each time.
    RandomGenerator dice(HashText(fmt::format("{} {}", edge.left.x, edge.left.y)));
    // 5 m at a spacing of 2 gives 2 places, at 1.25 m and 3.75 m. A wall shorter than the spacing
    // gives 0, and the loop that divides by it never runs.
    const int count = FloorToInt(Distance(edge.left, edge.right) / spacing);
    const Quat rotation = LookRotation(edge.Outwards());
    int previous = -1;
    for (const float height : heights) {
        for (int i = 0; i < count; ++i) {
            const Vec3 foot =
                Lerp(edge.Left(), edge.Right(), (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
            int pick = dice.Range(0, meshes.Count());
            // Keeps one mesh from coming twice running, unless it is the only one. The pick comes
            // before the cover test, so a covered place doesn't change the picks after it.
            if (pick == previous) {
                pick = (pick + 1) % meshes.Count();
            }
            previous = pick;
            if (!IsCovered(WithY(foot, height), edge)) {
                mesh.Append(meshes[pick]->Data(), ComposeMatrix(WithY(foot, height), rotation, Vec3(1)));
            }
        }
    }
}

}  // namespace nightjar
