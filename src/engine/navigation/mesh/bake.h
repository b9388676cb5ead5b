#pragma once

#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/physics/collider_shape.h"

#include <memory>

namespace nightjar {

/// What a bake is made from. It holds only copies, so that a bake can run on another thread.
struct BakeInput {
    bool operator==(const BakeInput&) const = default;

    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
    float cellSize = 0;
    std::vector<ColliderShape> floors;  // boxes
    std::vector<ColliderShape> walls;
    std::vector<ColliderShape> obstacles;
};

/// A mesh as Detour packs it, not yet tied to the obstacles.
struct BakedMesh {
    struct Gate {
        int polygon = 0;
        std::vector<int> obstacles;  // in the order of the input's
    };

    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, nullptr};
    int size = 0;
    std::vector<Gate> gates;
};

/// Empty if there is nothing to walk on. Touches nothing but its input, so it may run on any thread.
///
/// Only the floors are rasterised. Walls are cut out of them by their footprints, which is quicker and leaves no
/// islands inside or on top of a wall. The ground under obstacles gets polygons of its own, which can be closed.
BakedMesh BakeNavMesh(const BakeInput& input);

/// Null if the bake found nothing to walk on. `obstacles` are those of the input, in its order.
std::unique_ptr<NavMesh> MakeNavMesh(BakedMesh baked, const List<Ref<NavObstacle>>& obstacles);

}  // namespace nightjar
