/*
 * Wraps a Detour mesh of a single tile together with the query and filter that search it. Nearest
 * looks up points, Corridor runs searches through the same query, and NearestSearched reads what
 * the last of them left behind. FollowObstacles opens and closes gates by changing polygon flags,
 * which the filter then heeds.
 */
#include "engine/navigation/mesh/nav_mesh.h"

#include "engine/navigation/nav_obstacle.h"

namespace nightjar {

namespace {

constexpr int kMostSearchNodes = 4096;
constexpr float kFirstLook = 1;      // metres; most points are on the mesh, and a wide search is slow
constexpr float kWidestLook = 1000;  // Detour takes no infinity

}  // namespace

NavMesh::NavMesh(unsigned char* data, int size, List<Ref<NavObstacle>> obstacles, std::vector<Gate> gates)
    : obstacles(std::move(obstacles)), gates(std::move(gates))
{
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query.init(&mesh, kMostSearchNodes))) {
        throw Fault("the navigation mesh could not be set up");
    }
    // A polygon whose flags are 0 fails this test, which is how a closed gate drops out of
    // searches.
    filter.setIncludeFlags(kOpen);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const
{
    for (const float look : {std::min(kFirstLook, maxDistance), maxDistance}) {
        const Vec3 reach(std::min(look, kWidestLook));
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
        // Detour searches a box, whose corners lie farther out than `look`: with 2 m, up to about
        // 3.5 m. The distance check trims it to a ball.
        if (spot.polygon != 0 && Distance(point, spot.position) <= look) {
            return spot;
        }
    }
    return std::nullopt;
}

std::optional<NavMesh::Spot> NavMesh::NearestSearched(Vec3 point) const
{
    std::optional<Spot> nearest;
    const dtMeshTile* tile = mesh.getTile(0);
    for (int polygon = 0; polygon < tile->header->polyCount; ++polygon) {
        Spot spot{mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(polygon)};
        // The closed list belongs to the query's last search, so this has to be called before
        // another one starts.
        if (query.isInClosedList(spot.polygon)) {
            query.closestPointOnPoly(spot.polygon, &point.x, &spot.position.x, nullptr);
            if (!nearest || Distance(point, spot.position) < Distance(point, nearest->position)) {
                nearest = spot;
            }
        }
    }
    return nearest;
}

bool NavMesh::Knows(const NavObstacle& obstacle) const
{
    return std::ranges::any_of(obstacles, [&](const Ref<NavObstacle>& known) { return known == &obstacle; });
}

void NavMesh::FollowObstacles()
{
    // The const overload of getTile is the public one.
    const dtPolyRef first = mesh.getPolyRefBase(std::as_const(mesh).getTile(0));
    for (const Gate& gate : gates) {
        // One running obstacle is enough to close the gate, and a reference that has become null
        // does not count.
        const bool closed = std::ranges::any_of(
            gate.obstacles, [](const Ref<NavObstacle>& obstacle) { return obstacle && obstacle->IsRunning(); });
        mesh.setPolyFlags(first | static_cast<dtPolyRef>(gate.polygon), closed ? 0 : kOpen);
    }
}

}  // namespace nightjar
