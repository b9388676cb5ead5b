#pragma once

#include "authoring/maps/level_map.h"

namespace nightjar {

/// One thing that a map's letters stand for, and where it goes.
struct Furnishing {
    const LegendEntry* entry = nullptr;
    CellBlock block;
    Compass front = Compass::South;
    Node use;  // the template that was chosen
    Vec3 position;
    float yaw = 0;
};

/// Gathers the letters into things of their legend's size, in reading order, and turns each to suit its surroundings.
/// What looks random depends only on the place.
std::vector<Furnishing> Furnish(const LevelMap& map, ContentErrors& errors);

}  // namespace nightjar
