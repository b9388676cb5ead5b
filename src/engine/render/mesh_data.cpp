/*
 * Builds and reshapes triangle lists. Both ways of appending share `AppendTriangles`, which copies
 * vertices, transforms them and renumbers the indices. `NormalMatrix` and `Mirrors` keep normals
 * and winding right under uneven or mirroring matrices. Readers reach sub-meshes through `Part`
 * and `IndicesOf`, which check the range before handing anything out.
 */
#include "engine/render/mesh_data.h"

#include "engine/base/fault.h"

#include <algorithm>

namespace nightjar {
namespace {

Vec3 Unit(Vec3 vector)
{
    // `Normalized` would give up on the tiny normals of small triangles and scales.
    const float length = Length(vector);
    return length > 0 ? vector / length : kUp;
}

// Copies the whole run of vertices between the lowest and highest index, even those that no
// triangle here uses. `indices` must not lie in `into`, whose own list grows while they are read.
void AppendTriangles(MeshData& into, const MeshData& from, std::span<const VertexIndex> indices, const Mat4& matrix)
{
    if (indices.empty()) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax(indices);
    // If `into` has 4 vertices and the lowest index is 10, index 12 becomes 6.
    const VertexIndex shift = static_cast<VertexIndex>(into.vertices.size()) - lowest;
    const Mat3 normalMatrix = NormalMatrix(matrix);
    for (VertexIndex i = lowest; i <= highest; ++i) {
        Vertex& vertex = into.vertices.emplace_back(from.vertices.at(i));
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Unit(normalMatrix * vertex.normal);
    }
    // Mirroring turns triangles inside out, so their last two corners are swapped to keep the
    // front in front.
    const std::size_t second = Mirrors(matrix) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        into.AddTriangle(indices[i] + shift, indices[i + second] + shift, indices[i + 3 - second] + shift);
    }
}

}  // namespace

void MeshData::Clear()
{
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    bones.clear();
}

VertexIndex MeshData::AddVertex(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return static_cast<VertexIndex>(vertices.size() - 1);
}

void MeshData::AddTriangle(VertexIndex a, VertexIndex b, VertexIndex c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// The corners must go round the edge in order, as the quad is split from `a` to `c`.
void MeshData::AddQuad(VertexIndex a, VertexIndex b, VertexIndex c, VertexIndex d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other, const Mat4& matrix)
{
    AppendTriangles(*this, other, other.indices, matrix);
}

void MeshData::AppendPart(const MeshData& other, int subMesh, const Mat4& matrix)
{
    AppendTriangles(*this, other, other.IndicesOf(subMesh), matrix);
}

void MeshData::ComputeNormals()
{
    for (Vertex& vertex : vertices) {
        vertex.normal = {};
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Left at its own length, which is twice the triangle's area, so that larger triangles
        // count for more in a shared normal.
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }
    for (Vertex& vertex : vertices) {
        // A vertex that no triangle uses ends up pointing up.
        vertex.normal = Unit(vertex.normal);
    }
}

void MeshData::PutOutlinedFirst()
{
    const auto hasOutline = [&](std::size_t first) {
        // One outlined corner is enough for the triangle to count.
        return vertices[indices[first]].finish.outline > 0 || vertices[indices[first + 1]].finish.outline > 0 ||
               vertices[indices[first + 2]].finish.outline > 0;
    };
    std::vector<VertexIndex> sorted;
    sorted.reserve(indices.size());
    // Two passes keep the order of triangles within each group.
    for (const bool outlined : {true, false}) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (hasOutline(i) == outlined) {
                sorted.insert(sorted.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                              indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            }
        }
        if (outlined) {
            // Replaces all earlier sub-meshes with one. After this first pass `sorted` holds only
            // outlined triangles, so the third number is their index count: with two of four
            // outlined, the part ends as 0, 12, 6.
            subMeshes = {{0, 0, static_cast<int>(sorted.size())}};
        }
    }
    indices.swap(sorted);
    subMeshes.front().indexCount = static_cast<int>(indices.size());
}

Bounds MeshData::ComputeBounds() const
{
    if (vertices.empty()) {
        return {};
    }
    // Starts at a vertex rather than at zero, which would draw the origin into the box.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

SubMesh MeshData::Part(int subMesh) const
{
    if (subMesh < 0 || subMesh >= PartCount()) {
        ThrowBadIndex(subMesh, PartCount());
    }
    // A mesh without sub-meshes reads as a single part with all its indices.
    return subMeshes.empty() ? SubMesh{0, static_cast<int>(indices.size())} : subMeshes[subMesh];
}

std::span<const VertexIndex> MeshData::IndicesOf(int subMesh) const
{
    const SubMesh part = Part(subMesh);
    if (part.firstIndex < 0 || part.indexCount < 0 || part.firstIndex + part.indexCount > std::ssize(indices)) {
        throw Fault("a sub-mesh reaches past its mesh's indices");
    }
    return std::span(indices).subspan(part.firstIndex, part.indexCount);
}

Mat3 NormalMatrix(const Mat4& matrix)
{
    const Vec3 x(matrix[0]);
    const Vec3 y(matrix[1]);
    const Vec3 z(matrix[2]);
    // The cross products give the inverse transpose times the determinant, without dividing, so a
    // flattening matrix works too. A scale of (2, 1, 1) gives (1, 2, 2): the direction is right
    // but the length is not, hence `Unit` in `AppendTriangles`. The sign undoes a negative
    // determinant.
    return Mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (Mirrors(matrix) ? -1.0f : 1.0f);
}

bool Mirrors(const Mat4& matrix)
{
    // Mirroring two axes is a half turn and does not count; a matrix that flattens gives zero and
    // does not count either.
    return glm::determinant(Mat3(matrix)) < 0;
}

}  // namespace nightjar
