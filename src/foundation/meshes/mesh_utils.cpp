/*
 * Builds flat discs and rings in the x-z plane as mesh data, and can drape a ring over the ground.
 * The shapes start from points on a circle, joined as a fan, as separate quads or as rungs with
 * shared vertices. Draping casts a ray down for each vertex, so it needs the physics scene, while
 * the other shapes are pure calculation.
 */
#include "foundation/meshes/mesh_utils.h"

#include "engine/physics/physics.h"
#include "foundation/math/geometry.h"

namespace nightjar::MeshUtils {
namespace {

constexpr LayerMask kGroundAndWalls = LayerMask::Of(8) | LayerMask::Of(9) | LayerMask::Of(12) | LayerMask::Of(20);

/// So many steps clockwise from +x, of so many to the full turn.
Vec2 Spoke(int step, int steps)
{
    // The minus sign makes it clockwise: step 1 of 4 is -90 degrees, or (0, -1).
    return Helper::AngleVec(-360 * static_cast<float>(step) / static_cast<float>(std::max(steps, 1)));
}

MeshData RingOfQuads(float inner, float outer, int firstSide, int sidesN)
{
    MeshData mesh;
    for (int i = firstSide; i < sidesN; ++i) {
        // The rim has sidesN points but one step fewer, so the last point falls on the first: five
        // points lie at 0, -90, -180, -270 and -360 degrees.
        const Vec2 from = Spoke(i - 1, sidesN - 1);
        const Vec2 to = Spoke(i, sidesN - 1);
        AddQuadXZ(mesh, from * inner, from * outer, to * outer, to * inner);
    }
    return mesh;
}

}  // namespace

MeshData GetCircleMesh(float radius, int points)
{
    MeshData mesh;
    for (int i = 0; i < points; ++i) {
        const VertexIndex added = mesh.AddVertex({.position = Vector2z(Spoke(i, points) * radius), .normal = kBack});
        // The fan hangs on the first rim point, with no centre vertex, so 6 points make 4
        // triangles and fewer than 3 make none.
        if (added >= 2) {
            mesh.AddTriangle(0, added - 1, added);
        }
    }
    return mesh;
}

MeshData GetRingMesh(float inner, float outer, int sidesN)
{
    return RingOfQuads(inner, outer, 1, sidesN);
}

MeshData GetSimpleRing(float inner, float outer, int sidesN)
{
    MeshData mesh;
    // One rung more than there are sides: the last lies on the first but has u = 1 instead of 0,
    // so the texture does not run backwards over the final side. Four sides give 10 vertices and 8
    // triangles.
    for (int i = 0; i <= sidesN; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(std::max(sidesN, 1));
        const Vec3 outwards = FromEuler(0, share * 360, 0) * kForward;
        const VertexIndex rung = mesh.AddVertex({.position = outwards * inner, .uv = {share, 0}});
        mesh.AddVertex({.position = outwards * outer, .uv = {share, 1}});
        if (i > 0) {
            // The previous rung holds rung - 2 inside and rung - 1 outside; the new one holds rung
            // inside and rung + 1 outside.
            mesh.AddTriangle(rung - 2, rung - 1, rung);
            mesh.AddTriangle(rung - 1, rung + 1, rung);
        }
    }
    return mesh;
}

MeshData GetSmartRingMesh(Vec3 centerPos, float inner, float outer, int sidesN)
{
    MeshData mesh = RingOfQuads(inner, outer, 0, sidesN);
    for (Vertex& vertex : mesh.vertices) {
        // The ray needs world positions, but the mesh stays relative to the centre. With the
        // centre at (10, 2, 0), vertex (1, 0, 0) is cast from above (11, 2, 0), and ground at
        // height 1.5 makes it (1, -0.5, 0).
        vertex.position = GetProjectedVector(vertex.position + centerPos) - centerPos;
    }
    return mesh;
}

Vec3 GetProjectedVector(Vec3 point)
{
    constexpr float kReach = 10;
    constexpr float kFarBelow = 100;
    // Starting one unit up also finds ground slightly above the point. The reach of 10 therefore
    // ends 9 below it, and a miss puts the point 100 below.
    const std::optional<RayHit> hit = Physics::CastRay({point + kUp, kDown}, kReach, kGroundAndWalls);
    return hit ? hit->point : point + kDown * kFarBelow;
}

void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    // Taken before the corners are added, so that it is the index of the first. Quads share no
    // vertices with each other.
    const auto first = static_cast<VertexIndex>(mesh.vertices.size());
    for (const Vec3& corner : {a, b, c, d}) {
        mesh.AddVertex({.position = corner});
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void AddQuadXZ(MeshData& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    // Each pair becomes a Vector2z, which converts to a Vec3 at height 0.
    AddQuad(mesh, Vector2z(a), Vector2z(b), Vector2z(c), Vector2z(d));
}

}  // namespace nightjar::MeshUtils
