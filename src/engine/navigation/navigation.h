#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/math/vector.h"

#include <memory>
#include <optional>

namespace nightjar {

class NavAgent;
class NavMesh;
class NavObstacle;
class NavSurface;

struct NavPoint {
    Vec3 position;
    float distance = 0;  // from the point that was asked about
};

struct NavPath {
    float Length() const;

    /// From start to end, both included. Empty if either is nowhere near the mesh.
    List<Vec3> corners;
    /// If not, it ends as near to the goal as one can get.
    bool complete = false;
};

/// Where characters can walk in the level, and the agents that walk there. Without a `NavSurface`, queries find
/// nothing and agents stand still.
class Navigation : public Service<Navigation> {
public:
    static std::optional<NavPoint> NearestPoint(Vec3 point, float maxDistance);
    static NavPath FindPath(Vec3 from, Vec3 to);

    Navigation();
    ~Navigation();

    /// Moves the agents.
    void Update();

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    /// Bakes it if that is still to do. Null if there is nothing to walk on.
    NavMesh* Mesh();
    void UseSurface(Ref<NavSurface> newSurface);
    void NoteSwitched(const NavObstacle& obstacle);

    Ref<NavSurface> surface;
    std::unique_ptr<NavMesh> mesh;
    bool baked = false;
    bool obstaclesSwitched = false;
    int version = 0;  // changes whenever a path may have become wrong
    std::vector<NavAgent*> agents;
};

}  // namespace nightjar
