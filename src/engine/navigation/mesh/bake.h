#pragma once

#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/physics/collider_shape.h"

#include <memory>

namespace nightjar {

struct BakeInput {
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
    float cellSize = 0;
    std::vector<ColliderShape> floors;  // boxes
    std::vector<ColliderShape> walls;
    List<Ref<NavObstacle>> obstacles;
};

/// Null if there is nothing to walk on.
///
/// Only the floors are rasterised. Walls are cut out of them by their footprints, which is quicker and leaves no
/// islands inside or on top of a wall. The ground under obstacles gets polygons of its own, which can be closed.
std::unique_ptr<NavMesh> BakeNavMesh(const BakeInput& input);

}  // namespace nightjar
