#pragma once

#include "engine/content/type.h"

namespace nightjar {

/// A rectangle of the ground, in x and z.
struct Area {
    static void Describe(Type<Area>& type);

    Vec2 min;
    Vec2 max;
};

/// How an edge meets the next.
enum class Corner { None, Inner, Outer };

/// The foot of an upright face, in x and z, from left to right as seen from in front of it.
struct Edge {
    static void Describe(Type<Edge>& type);

    Vec3 Left() const { return {left.x, 0, left.y}; }
    Vec3 Right() const { return {right.x, 0, right.y}; }
    Vec3 Along() const { return Normalized(Right() - Left()); }
    Vec3 Outwards() const { return Cross(kUp, Along()); }

    Vec2 left;
    Vec2 right;
    Corner leftCorner = Corner::None;
    Corner rightCorner = Corner::None;
};

/// Which of a building's edges something follows.
enum class Along { Walls, InnerFaces, OuterFaces, Rim };

/// The shape of a level's walls, as its map gave it. The components under it that make them visible read it.
class BuildingOutline : public Component {
public:
    static void Describe(Type<BuildingOutline>& type);

    const List<Area>& Walls() const { return walls; }
    List<Edge> Edges(Along along) const;

private:
    List<Area> walls;
    List<Edge> innerFaces;
    List<Edge> outerFaces;
    List<Edge> rim;
};

struct MeshData;

/// Adds a level rectangle that faces up.
void AddLevelQuad(MeshData& mesh, const Area& area, float height, Color color);

}  // namespace nightjar
