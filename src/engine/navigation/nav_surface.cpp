/*
 * Turns a scene's colliders into a navigation mesh in two steps: Gather reads them into plain
 * input on the calling thread, and the bake is then given that input. OnEnable gathers and starts
 * a bake in the background; OnStart asks Navigation for the mesh, which calls Bake if that is
 * still to do. Bake gathers again and takes the background result only if nothing differs, and
 * otherwise bakes anew on the spot.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/content/content.h"
#include "engine/navigation/mesh/bake.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_matrix.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <future>

namespace nightjar {

NIGHTJAR_CLASS(NavSurface);

namespace {

constexpr float kFinestCell = 0.05f;  // metres

bool IsPartOfLevel(const Collider& collider)
{
    // What belongs to an obstacle is left out because Gather passes its shape on separately; as a
    // wall it would bar the way even with the obstacle off.
    return collider.IsEnabled() && collider.GetObject().IsActive() && !collider.IsTrigger() && !collider.Body() &&
           !collider.GetInParents<NavObstacle>();
}

LayerMask WhatCharactersBumpInto()
{
    const int character = Layers::Named("Character");
    return Content::Load<CollisionMatrix>(CollisionMatrix::kId)->TouchedBy(character) & ~LayerMask::Of(character);
}

}  // namespace

void NavSurface::Describe(Type<NavSurface>& type)
{
    type.WakesFirst();
    type.Field("ground", &NavSurface::ground);
    type.Field("walls", &NavSurface::walls);
    type.Field("agentRadius", &NavSurface::agentRadius);
    type.Field("agentHeight", &NavSurface::agentHeight);
    type.Field("stepHeight", &NavSurface::stepHeight);
    type.Field("cellSize", &NavSurface::cellSize);
    type.Rule([](const NavSurface& surface, Complaints& complaints) {
        if (surface.cellSize < kFinestCell) {
            complaints.push_back(fmt::format("cellSize must be at least {}", kFinestCell));
        }
        if (surface.agentRadius < 0 || surface.stepHeight < 0 || surface.agentHeight <= surface.stepHeight) {
            complaints.emplace_back("agentRadius and stepHeight must not be negative, and agentHeight above a step");
        }
    });
}

// Members are destroyed in reverse order, so `baked` goes first, and a future from std::async
// waits in its destructor for its thread. That keeps `input` alive for as long as the thread reads
// it, so `baked` must stay declared below it.
struct NavSurface::Early {
    BakeInput input;
    List<Ref<NavObstacle>> obstacles;
    std::future<BakedMesh> baked;
};

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

BakeInput NavSurface::Gather(List<Ref<NavObstacle>>& obstacles) const
{
    BakeInput input{agentRadius, agentHeight, stepHeight, cellSize};
    const LayerMask blocking = walls ? *walls : WhatCharactersBumpInto();
    for (const Transform* root : GetObject().GetScene()->Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>()) {
            const ColliderShape shape = collider->WorldShape();
            const int layer = collider->GetObject().Layer();
            if (!shape.HasVolume() || !IsPartOfLevel(*collider)) {
                continue;
            }
            // A box on a ground layer is a floor and not a wall as well; any other shape there
            // counts only if its layer also blocks.
            if (ground.Contains(layer) && shape.IsBox()) {
                input.floors.push_back(shape);
            } else if (blocking.Contains(layer)) {
                input.walls.push_back(shape);
            }
        }
        for (const Ref<NavObstacle>& obstacle : root->GetAllInChildren<NavObstacle>(Inactive::Include)) {
            // Both lists grow together, so obstacle i owns shape i.
            obstacles.push_back(obstacle);
            input.obstacles.push_back(obstacle->WorldShape());
        }
    }
    return input;
}

std::unique_ptr<NavMesh> NavSurface::Bake()
{
    List<Ref<NavObstacle>> obstacles;
    const BakeInput input = Gather(obstacles);
    // The move empties `early` whatever the outcome. On a mismatch `begun` is destroyed at the end
    // of the if, which waits for the background bake before the new one starts. The obstacles are
    // compared as well, since two of them could have swapped places and left the same shapes.
    if (const std::unique_ptr<Early> begun = std::move(early);
        begun && begun->input == input && begun->obstacles == obstacles) {
        return MakeNavMesh(begun->baked.get(), obstacles);
    }
    return MakeNavMesh(BakeNavMesh(input), obstacles);
}

void NavSurface::OnEnable()
{
    Navigation::Instance().UseSurface(this);
    // The level's colliders stand where they will be at its start, unless something moves them before then.
    early = std::make_unique<Early>();
    early->input = Gather(early->obstacles);
    // The thread reads the input in place, so it must not change from here on. It lives on the
    // heap, so moving the pointer in Bake does not move it.
    early->baked = std::async(std::launch::async, BakeNavMesh, std::cref(early->input));
}

void NavSurface::OnStart()
{
    Navigation::Instance().Mesh();
}

void NavSurface::OnDisable()
{
    early.reset();
    // Another surface may have taken over since, and this one must not unseat it.
    if (Navigation& navigation = Navigation::Instance(); navigation.surface == this) {
        navigation.UseSurface({});
    }
}

}  // namespace nightjar
