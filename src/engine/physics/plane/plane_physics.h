#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/plane/plane_collider.h"

namespace nightjar {

class PlaneWorld;

struct PlaneHit {
    Ref<PlaneCollider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Rays and contacts among `PlaneCollider`s, by the same rules and layers as `Physics`.
class PlanePhysics : public Service<PlanePhysics> {
public:
    static std::optional<PlaneHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance = kInfinity,
                                           LayerMask layers = kDefaultRayLayers);
    /// Nearest first.
    static List<PlaneHit> CastRayAll(Vec2 origin, Vec2 direction, float maxDistance = kInfinity,
                                     LayerMask layers = kDefaultRayLayers);

    /// For the engine's own use.
    static PlaneWorld& GetWorld();

    PlanePhysics();
    ~PlanePhysics();

    void Step();

private:
    std::unique_ptr<PlaneWorld> world;  // made when first needed
};

}  // namespace nightjar
