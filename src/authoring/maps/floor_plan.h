#pragma once

#include "authoring/building/outline.h"
#include "authoring/maps/level_map.h"

namespace nightjar {

inline constexpr float kWallThickness = 0.5f;  // metres
inline constexpr float kWallHeight = 1.6f;

/// The walls and floors of a map as merged areas and edges, in metres.
///
/// Each cell is cut into three strips each way, the middle one as wide as a wall. A wall fills the middle of its cell
/// and reaches out to the walls next to it; the rest of the cell belongs to whatever is nearest, a room or the air.
class FloorPlan {
public:
    explicit FloorPlan(const LevelMap& map);

    /// They overlap where walls meet, so that no face has a seam for a body to catch on.
    List<Area> WallAreas() const;
    List<Area> RoomAreas(int room) const;
    /// Under all the walls and floors.
    List<Area> GroundAreas() const;

    /// The faces of walls that look into a room, and those that look outside.
    List<Edge> InnerFaces() const;
    List<Edge> OuterFaces() const;
    /// The rim of the whole storey.
    List<Edge> Rim() const;

private:
    using Test = std::function<bool(int content)>;

    List<Area> Cover(const Test& covers, bool mayOverlap) const;
    List<Edge> Trace(const Test& isInside, const Test& isInFront) const;

    Grid<int> patches;  // a room's number, a wall, or air
};

}  // namespace nightjar
