/*
 * Finds a way across the mesh and keeps it up to date while its owner walks. Reset puts the
 * corridor at a start, Plan fills it with polygons towards a goal, and MoveBy and NextCorner then
 * follow it, all through one dtPathCorridor. Searches use the query and filter of the NavMesh, so
 * polygons closed there are avoided when planning.
 */
#include "engine/navigation/mesh/corridor.h"

#include <array>

namespace nightjar {

namespace {

constexpr float kLongestShortcut = 100;  // metres

Vec3 ToVector(const float* values)
{
    return {values[0], values[1], values[2]};
}

}  // namespace

Corridor::Corridor()
{
    path.init(kMostPolygons);
}

void Corridor::Reset(const NavMesh::Spot& start)
{
    path.reset(start.polygon, &start.position.x);
}

bool Corridor::Plan(NavMesh& mesh, Vec3 goal)
{
    const std::optional<NavMesh::Spot> end = mesh.Nearest(goal, NavMesh::kGoalReach);
    if (!end) {
        return false;
    }
    // Stays false even when the second search succeeds, because that one aims at a substitute for
    // the goal.
    complete = SearchFor(mesh, *end);
    if (!complete) {
        // Detour judges how near it got by the middles of edges, which in a large room is metres out.
        SearchFor(mesh, mesh.NearestSearched(end->position).value_or(NavMesh::Spot{path.getFirstPoly(), Position()}));
    }
    return true;
}

/// Returns whether it got all the way.
bool Corridor::SearchFor(NavMesh& mesh, const NavMesh::Spot& end)
{
    // The plain search runs from the middle of one edge to the next, and so makes detours in open rooms.
    dtNavMeshQuery& query = mesh.query;
    query.initSlicedFindPath(path.getFirstPoly(), end.polygon, path.getPos(), &end.position.x, &mesh.filter,
                             DT_FINDPATH_ANY_ANGLE);
    // The unbounded number of steps finishes the sliced search within this one call.
    query.updateSlicedFindPath(std::numeric_limits<int>::max(), nullptr);

    // One fewer than the corridor's capacity, as setCorridor requires.
    std::array<dtPolyRef, kMostPolygons - 1> polygons;
    int count = 0;
    query.finalizeSlicedFindPath(polygons.data(), &count, polygons.size());
    if (count == 0) {
        return false;
    }
    Vec3 target;
    // If the search ended short of the goal, the target becomes the point of the last polygon that
    // is nearest to it. On a full arrival this lies in the goal's own polygon.
    query.closestPointOnPoly(polygons[count - 1], &end.position.x, &target.x, nullptr);
    path.setCorridor(&target.x, polygons.data(), count);
    return polygons[count - 1] == end.polygon;
}

Vec3 Corridor::Position() const
{
    return ToVector(path.getPos());
}

void Corridor::MoveBy(NavMesh& mesh, Vec3 offset)
{
    const Vec3 wanted = Position() + offset;
    path.movePosition(&wanted.x, &mesh.query, &mesh.filter);
}

Corridor::Corner Corridor::NextCorner(NavMesh& mesh)
{
    constexpr int kLookAhead = 4;  // Detour counts the start among them, and then drops it
    std::array<Vec3, kLookAhead> corners;
    std::array<unsigned char, kLookAhead> flags{};
    std::array<dtPolyRef, kLookAhead> polygons{};
    const int count =
        path.findCorners(&corners[0].x, flags.data(), polygons.data(), kLookAhead, &mesh.query, &mesh.filter);
    if (count == 0) {
        return {ToVector(path.getTarget())};
    }
    // The shortcut aims at the corner after the next, since the way to the next one is straight
    // already. The corners were found beforehand, so a shortcut shows from the following call.
    if (count > 1) {
        const float range = std::min(Distance(Position(), corners[1]), kLongestShortcut);
        path.optimizePathVisibility(&corners[1].x, range, &mesh.query, &mesh.filter);
    }
    return {corners[0], (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

int Corridor::FindCorners(const NavMesh& mesh, std::span<Vec3> into) const
{
    int count = 0;
    // The result includes the start, so Length can add up the gaps between neighbours. `into` must
    // not be empty, and corners beyond its size are left out.
    mesh.query.findStraightPath(path.getPos(), path.getTarget(), path.getPath(), path.getPathCount(), &into[0].x,
                                nullptr, nullptr, &count, static_cast<int>(into.size()));
    return count;
}

List<Vec3> Corridor::Corners(const NavMesh& mesh) const
{
    List<Vec3> corners(kMostCorners);
    corners.resize(FindCorners(mesh, corners));
    return corners;
}

float Corridor::Length(const NavMesh& mesh) const
{
    std::array<Vec3, kMostCorners> corners;
    const int count = FindCorners(mesh, corners);
    float length = 0;
    for (int i = 1; i < count; ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

}  // namespace nightjar
