/*
 * Forwards rays and steps to a single PlaneWorld, which the first ray or enabled collider creates;
 * stepping alone never does.
 */
#include "engine/physics/plane/plane_physics.h"

#include "engine/physics/plane/plane_world.h"

namespace nightjar {

PlanePhysics::PlanePhysics() = default;
PlanePhysics::~PlanePhysics() = default;

std::optional<PlaneHit> PlanePhysics::CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers)
{
    const List<PlaneHit> hits = CastRayAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

List<PlaneHit> PlanePhysics::CastRayAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers)
{
    // The world finds the ray's end and its distances by scaling the direction, which therefore
    // needs length 1: (3, 4) becomes (0.6, 0.8).
    return GetWorld().CastRay(origin, Normalized(direction), maxDistance, layers);
}

PlaneWorld& PlanePhysics::GetWorld()
{
    std::unique_ptr<PlaneWorld>& world = Instance().world;
    if (!world) {
        world = std::make_unique<PlaneWorld>();
    }
    return *world;
}

void PlanePhysics::Step()
{
    if (world) {
        world->Step();
    }
}

}  // namespace nightjar
