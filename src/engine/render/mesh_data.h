#pragma once

#include "engine/math/bounds.h"
#include "engine/render/vertex.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace nightjar {

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
    /// How many of the indices, from the first on, are of triangles with an outline; the others have none and come
    /// after them. Less than zero when all have one.
    int outlined = -1;

    int OutlinedCount() const { return outlined < 0 ? indexCount : std::min(outlined, indexCount); }
};

struct MeshBone {
    std::string name;
    Mat4 bindPose{1.0f};  ///< where the bone stands in the mesh's space when the mesh is at rest
};

/// Triangles, whose front is the side from which their corners run clockwise.
struct MeshData {
    /// Keeps the memory, for a mesh that is rebuilt every frame.
    void Clear();

    VertexIndex AddVertex(const Vertex& vertex);
    void AddTriangle(VertexIndex a, VertexIndex b, VertexIndex c);
    void AddQuad(VertexIndex a, VertexIndex b, VertexIndex c, VertexIndex d);

    /// Adds all the triangles of `other`, placed by `matrix`, which may mirror. Sub-meshes and bones are not touched.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1.0f));
    /// The same for one sub-mesh and only the vertices that it uses.
    void AppendPart(const MeshData& other, int subMesh, const Mat4& matrix);

    /// Gives each vertex the mean normal of the triangles that share it.
    void ComputeNormals();
    /// Makes the mesh one part, whose triangles with an outline come first, in the order that they were in, and those
    /// whose corners all have none after them, so that an outline can leave them out.
    void PutOutlinedFirst();

    Bounds ComputeBounds() const;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int PartCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh Part(int subMesh) const;
    std::span<const VertexIndex> IndicesOf(int subMesh) const;

    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;
    /// One for each material. None means that all the indices are one part.
    std::vector<SubMesh> subMeshes;
    /// None unless it is skinned.
    std::vector<MeshBone> bones;
};

/// Turns normals as `matrix` turns surfaces, though not to unit length. It stays finite at a scale of zero.
Mat3 NormalMatrix(const Mat4& matrix);
bool Mirrors(const Mat4& matrix);

}  // namespace nightjar
