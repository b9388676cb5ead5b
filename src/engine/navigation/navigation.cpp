/*
 * Answers path queries and moves the agents over one mesh, which is made when it is first asked
 * for. UseSurface and NoteSwitched only set flags, raise the version and drop the mesh if need be;
 * Mesh does the work at its next call. The mesh is therefore fetched anew for each query, as an
 * earlier pointer may be gone.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/mesh/corridor.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/time.h"

namespace nightjar {

float NavPath::Length() const
{
    float length = 0;
    for (int i = 1; i < corners.Count(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

std::optional<NavPoint> Navigation::NearestPoint(Vec3 point, float maxDistance)
{
    const NavMesh* mesh = Instance().Mesh();
    const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(NavPoint{spot->position, Distance(point, spot->position)}) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to)
{
    NavMesh* mesh = Instance().Mesh();
    const std::optional<NavMesh::Spot> start = mesh ? mesh->Nearest(from, NavMesh::kStartReach) : std::nullopt;
    if (!start) {
        return {};
    }
    Corridor corridor;
    corridor.Reset(*start);
    if (!corridor.Plan(*mesh, to)) {
        return {};
    }
    return {corridor.Corners(*mesh), corridor.IsComplete()};
}

void Navigation::Update()
{
    if (Time::Delta() > 0) {
        for (NavAgent* agent : agents) {
            Guarded(agent, "walking", [&] { agent->Walk(Time::Delta(), agents); });
        }
    }
}

NavMesh* Navigation::Mesh()
{
    // The flag goes up before the bake, so a surface that yields no mesh is not baked again at
    // each query. UseSurface lowers it.
    if (!std::exchange(baked, true) && surface) {
        mesh = surface->Bake();
        obstaclesSwitched = true;
    }
    // Ten switches between two calls cost one pass. Without a mesh the flag stays up.
    if (mesh && std::exchange(obstaclesSwitched, false)) {
        mesh->FollowObstacles();
    }
    return mesh.get();
}

void Navigation::UseSurface(Ref<NavSurface> newSurface)
{
    surface = newSurface;
    mesh.reset();
    baked = false;
    ++version;
}

void Navigation::NoteSwitched(const NavObstacle& obstacle)
{
    // An obstacle that the mesh does not know cannot be opened or closed in it, so the mesh is
    // dropped and the next call bakes afresh.
    if (mesh && !mesh->Knows(obstacle)) {
        UseSurface(surface);
    }
    obstaclesSwitched = true;
    ++version;
}

}  // namespace nightjar
