#pragma once

#include "engine/base/service.h"
#include "engine/physics/collision.h"
#include "engine/scene/layers.h"

#include <memory>

namespace nightjar {

class PhysicsWorld;

/// What a query sees when it names no mask: every layer but "NoRays" and "Fence", which holds in what is flung.
inline constexpr LayerMask kDefaultRayLayers = ~(LayerMask::Of(2) | LayerMask::Of(23));

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The world of colliders and bodies, and the questions that the game asks of it.
///
/// Queries see everything as it is at the moment of the call, triggers too. docs/physics.md has the rules.
class Physics : public Service<Physics> {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// The nearest hit. A ray never hits a collider that it starts in, and one without a direction hits nothing.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kInfinity,
                                         LayerMask layers = kDefaultRayLayers);
    /// One hit for each collider on the way, nearest first.
    static List<RayHit> CastRayAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultRayLayers);

    /// The colliders that reach into a sphere, nearest first.
    static List<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    /// The first of those, without allocating.
    static Ref<Collider> NearestInSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

    /// For the engine's own use.
    static PhysicsWorld& GetWorld();

    Physics();
    ~Physics();

    /// Puts interpolated bodies where they really are, for the components' physics steps.
    void BeginStep();
    /// Moves the bodies on by one step, then sends the contacts.
    void Step();
    /// After a frame's steps, even if it had none.
    void Interpolate();

private:
    std::unique_ptr<PhysicsWorld> world;  // made when first needed
};

}  // namespace nightjar
