#pragma once

#include "engine/navigation/mesh/nav_mesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace nightjar {

/// A position on the mesh, and the polygons that lead from there to a goal. It stays valid as the position moves.
class Corridor {
public:
    struct Corner {
        Vec3 position;
        bool isLast = true;
    };

    Corridor();

    void Reset(const NavMesh::Spot& start);
    /// Returns false if the goal is nowhere near the mesh.
    bool Plan(NavMesh& mesh, Vec3 goal);
    bool IsComplete() const { return complete; }

    Vec3 Position() const;
    /// Slides along the mesh's edge where that is in the way.
    void MoveBy(NavMesh& mesh, Vec3 offset);

    /// Also cuts the corridor short where it sees a straighter way.
    Corner NextCorner(NavMesh& mesh);
    List<Vec3> Corners(const NavMesh& mesh) const;
    float Length(const NavMesh& mesh) const;

private:
    static constexpr int kMostPolygons = 512;
    static constexpr int kMostCorners = 128;

    bool SearchFor(NavMesh& mesh, const NavMesh::Spot& end);
    int FindCorners(const NavMesh& mesh, std::span<Vec3> into) const;

    dtPathCorridor path;
    bool complete = false;
};

}  // namespace nightjar
