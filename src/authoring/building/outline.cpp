/*
 * Holds a building's walls and faces as described fields and serves them to the components that
 * build meshes. `Edges` hands out copies, picked or joined by kind, so a caller can change its
 * list freely. `AddLevelQuad` is the helper for flat surfaces.
 */
#include "authoring/building/outline.h"

#include "engine/render/mesh_data.h"

namespace nightjar {

NIGHTJAR_CLASS(BuildingOutline);

void Area::Describe(Type<Area>& type)
{
    type.Field("min", &Area::min);
    type.Field("max", &Area::max);
}

void Edge::Describe(Type<Edge>& type)
{
    type.Field("left", &Edge::left);
    type.Field("right", &Edge::right);
    type.Field("leftCorner", &Edge::leftCorner);
    type.Field("rightCorner", &Edge::rightCorner);
}

void BuildingOutline::Describe(Type<BuildingOutline>& type)
{
    type.Field("walls", &BuildingOutline::walls);
    type.Field("innerFaces", &BuildingOutline::innerFaces);
    type.Field("outerFaces", &BuildingOutline::outerFaces);
    type.Field("rim", &BuildingOutline::rim);
}

List<Edge> BuildingOutline::Edges(Along along) const
{
    if (along == Along::Rim) {
        return rim;
    }
    // `Walls` takes the inner faces here and gets the outer ones appended below.
    List<Edge> edges = along == Along::OuterFaces ? outerFaces : innerFaces;
    if (along == Along::Walls) {
        edges.insert(edges.end(), outerFaces.begin(), outerFaces.end());
    }
    return edges;
}

void AddLevelQuad(MeshData& mesh, const Area& area, float height, Color color)
{
    // Where a long side meets two short ones, rounding would leave pinholes.
    constexpr float kOverlap = 0.0005f;  // metres
    const Vec2 low = area.min - kOverlap;
    const Vec2 high = area.max + kOverlap;
    const auto first = static_cast<VertexIndex>(mesh.vertices.size());
    // The texture coordinates are the ground position in metres, so a pattern runs on unbroken
    // from one area to the next.
    for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        mesh.AddVertex({.position = {corner.x, height, corner.y}, .uv = corner, .color = color});
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace nightjar
