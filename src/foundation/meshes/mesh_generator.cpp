/*
 * Collects vertices and indices from a derived class and turns them into the mesh of the object's
 * renderer. GenerateMesh sizes the buffers, resets the counts, runs ConstructMesh, trims the
 * buffers and copies them into a new mesh. The Add methods write at the counts, not at the
 * buffers' ends, so the counts alone say how much is real.
 */
#include "foundation/meshes/mesh_generator.h"

#include "engine/render/mesh_renderer.h"

namespace nightjar::inline Zantric {
namespace {

constexpr int kIndicesPerVertex = 6;  // a quad of four corners takes six

/// Doubles a buffer that is full, so that a shape beyond its budget still comes out whole.
template <class T>
void MakeRoom(List<T>& buffer, int count, int added)
{
    if (count + added > buffer.Count()) {
        // Taking the larger of the two also covers an empty buffer, whose doubled size would still
        // be 0.
        buffer.resize(std::max(count + added, 2 * buffer.Count()));
    }
}

// Cuts off the unused tail, which holds only the zeros of the allocation, and gives its memory
// back.
template <class T>
void KeepFirst(List<T>& buffer, int count)
{
    buffer.resize(count);
    buffer.shrink_to_fit();
}

}  // namespace

void MeshGenerator::GenerateMesh(bool uv)
{
    // A negative budget would turn into a huge size in the calls below.
    const int room = std::max(maxVertices, 0);
    withUv = uv;
    verts.assign(room, Vec3());
    indices.assign(kIndicesPerVertex * room, 0);
    uvs.assign(uv ? room : 0, Vec2());
    // Must be reset before ConstructMesh, or new corners would be written behind those of the last
    // run.
    vertsN = 0;
    indicesN = 0;

    ConstructMesh();

    KeepFirst(verts, vertsN);
    KeepFirst(indices, indicesN);
    if (uv) {
        KeepFirst(uvs, vertsN);
    }
    MeshData mesh;
    for (int i = 0; i < vertsN; ++i) {
        mesh.AddVertex({.position = verts[i], .uv = uv ? uvs[i] : Vec2()});
    }
    // Copied, not moved, so that derived classes can still read the buffers afterwards.
    mesh.indices.assign(indices.begin(), indices.end());
    Get<MeshRenderer>()->OwnMesh().Edit() = std::move(mesh);
}

int MeshGenerator::AddVertex(const Corner& corner)
{
    MakeRoom(verts, vertsN, 1);
    verts[vertsN] = corner.position;
    if (withUv) {
        MakeRoom(uvs, vertsN, 1);
        uvs[vertsN] = corner.uv;
    }
    // The count goes up last, since both buffers above are written at the old one, which is also
    // the index returned.
    return vertsN++;
}

void MeshGenerator::AddIndices(std::initializer_list<int> added)
{
    MakeRoom(indices, indicesN, static_cast<int>(added.size()));
    for (const int index : added) {
        indices[indicesN++] = static_cast<VertexIndex>(index);
    }
}

void MeshGenerator::AddTriangle(const Corner& a, const Corner& b, const Corner& c)
{
    const int n = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddIndices({n, n + 1, n + 2});
}

void MeshGenerator::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
{
    const int n = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    // Two triangles share the diagonal from a to c, so the corners must go round the edge in
    // order. With n = 4 they are 4, 5, 6 and 4, 6, 7.
    AddIndices({n, n + 1, n + 2, n, n + 2, n + 3});
}

void MeshGenerator::AddTriangleFan(const Corner& corner)
{
    // The first two corners only open the fan; the third, with n = 2, closes triangle 0, 1, 2.
    if (const int n = AddVertex(corner); n > 1) {
        AddIndices({0, n - 1, n});
    }
}

void MeshGenerator::AddQuadStrip(const Corner& a, const Corner& b)
{
    const int n = AddVertex(a);
    AddVertex(b);
    if (n > 1) {
        AddIndices({n - 2, n - 1, n, n - 2, n, n + 1});
    }
}

}  // namespace nightjar::inline Zantric
