#pragma once

#include "authoring/maps/level_map.h"

namespace nightjar {

/// A template that a level puts somewhere by its coordinates: an entry of its `guards` or its `place`.
struct MapPlacement {
    /// Reports points that are off the map, and for a `walker` those where nobody can stand.
    static MapPlacement Read(const Node& entry, const LevelMap& map, bool walker, ContentErrors& errors);

    /// Empty unless the level gives one.
    std::string name;
    bool hasRoute = false;
    /// Its description as an object, with each route as a child whose children are the points.
    Node object;
};

}  // namespace nightjar
