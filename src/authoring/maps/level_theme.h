#pragma once

#include "authoring/maps/cell.h"
#include "engine/content/type.h"

namespace nightjar {

/// A piece of content that is kept as it was written, to be copied into a level.
struct Excerpt {
    Node node;
};

NIGHTJAR_DECLARE_CODEC(Excerpt);

enum class CellKind {
    Prop,  ///< something that stands on the floor
    Floor,
    Wall,
    Air,      ///< outside the building
    Doorway,  ///< floor that parts two rooms
    Inset,    ///< something in the line of a wall, such as a pane or a door
    Cabin,    ///< an elevator in an outer wall; it takes the wall on either side too
};

enum class MapRole { None, Start, Exit };

/// Which way a prop's front looks. The first four are those of `Compass`.
enum class Facing { North, East, South, West, FromWall, Anyhow };

/// What one letter of a map stands for. docs/levels.md explains each field.
struct LegendEntry {
    static void Describe(Type<LegendEntry>& type);

    CellKind kind = CellKind::Prop;
    MapRole role = MapRole::None;
    std::optional<Excerpt> use;  // a template, or a list to pick from
    std::optional<Excerpt> sideways;
    std::optional<Excerpt> with;
    std::array<int, 2> size{1, 1};  // cells along its front, and from front to back
    Facing face = Facing::FromWall;
    std::string toward;  // letters
    Vec3 stand;
    bool passable = false;

private:
    void Check(Complaints& complaints) const;
};

using Legend = std::map<std::string, LegendEntry>;

/// What the levels of one style share: the scene that they are built in, the meaning of their letters, their floors.
class LevelTheme : public Asset {
public:
    static void Describe(Type<LevelTheme>& type);

    Excerpt stage;
    Legend legend;
    /// Materials by name, and the names that rooms get in turn when a level chooses none.
    std::map<std::string, Excerpt> floors;
    List<std::string> usualFloors;
    /// The stage's objects that are moved to where the hero starts.
    List<std::string> atStart;
    /// Laid over each guard who has a route.
    std::optional<Excerpt> withRoute;

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar
