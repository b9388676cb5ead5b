#pragma once

#include "engine/render/mesh_data.h"

namespace nightjar::MeshUtils {

// Flat shapes that lie on the ground about the origin and face up, for `MeshRenderer::SetMeshData`.

/// A disc of so many rim points. Its normals point along -z, so draw it unlit.
MeshData GetCircleMesh(float radius, int points);
/// A ring of `sidesN` - 1 separate quads.
MeshData GetRingMesh(float inner, float outer, int sidesN);
/// A ring in one strip, whose u runs once round and whose v runs outwards.
MeshData GetSimpleRing(float inner, float outer, int sidesN);
/// A ring that is draped over whatever ground lies about `centerPos`.
MeshData GetSmartRingMesh(Vec3 centerPos, float inner, float outer, int sidesN);

/// The ground under a point, or a point far below if there is none.
Vec3 GetProjectedVector(Vec3 point);

void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
void AddQuadXZ(MeshData& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace nightjar::MeshUtils
