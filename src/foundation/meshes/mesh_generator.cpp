#include "foundation/meshes/mesh_generator.h"

#include "engine/render/mesh_renderer.h"

namespace nightjar::inline Zantric {

void MeshGenerator::GenerateMesh(bool uv)
{
    withUv = uv;
    building.Clear();
    building.vertices.reserve(std::max(maxVertices, 0));
    ConstructMesh();
    Get<MeshRenderer>()->OwnMesh().Edit() = building;
}

VertexIndex MeshGenerator::AddCorner(const Corner& corner)
{
    return building.AddVertex({.position = corner.position, .uv = withUv ? corner.uv : Vec2()});
}

void MeshGenerator::AddTriangle(const Corner& a, const Corner& b, const Corner& c)
{
    const VertexIndex first = AddCorner(a);
    AddCorner(b);
    AddCorner(c);
    building.AddTriangle(first, first + 1, first + 2);
}

void MeshGenerator::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
{
    AddTriangle(a, b, c);
    const VertexIndex last = AddCorner(d);
    building.AddTriangle(last - 3, last - 1, last);
}

void MeshGenerator::AddTriangleFan(const Corner& corner)
{
    if (const VertexIndex added = AddCorner(corner); added > 1) {
        building.AddTriangle(0, added - 1, added);
    }
}

void MeshGenerator::AddQuadStrip(const Corner& a, const Corner& b)
{
    const VertexIndex first = AddCorner(a);
    AddCorner(b);
    if (first > 1) {
        building.AddQuad(first - 2, first - 1, first, first + 1);
    }
}

}  // namespace nightjar::inline Zantric
