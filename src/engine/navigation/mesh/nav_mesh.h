#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"

#include <optional>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace nightjar {

class NavObstacle;

/// A baked mesh, and the means to search it.
class NavMesh {
public:
    static constexpr unsigned short kOpen = 1;  // a polygon's flag
    /// Metres from the mesh within which a walk may start, and its goal may lie.
    static constexpr float kStartReach = 2;
    static constexpr float kGoalReach = 30;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    /// A polygon that is closed while any of these obstacles is running.
    struct Gate {
        int polygon = 0;
        List<Ref<NavObstacle>> obstacles;
    };

    /// Takes over `data`, which Detour has allocated.
    NavMesh(unsigned char* data, int size, List<Ref<NavObstacle>> obstacles, std::vector<Gate> gates);

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    /// Among the polygons that the last search reached.
    std::optional<Spot> NearestSearched(Vec3 point) const;

    bool Knows(const NavObstacle& obstacle) const;
    void FollowObstacles();

private:
    friend class Corridor;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    List<Ref<NavObstacle>> obstacles;
    std::vector<Gate> gates;
};

}  // namespace nightjar
