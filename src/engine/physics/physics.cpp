/*
 * Answers ray and sphere queries about the colliders and passes the steps of a frame on to the
 * physics world. `SearchRay` and `SearchSphere` get candidates from the world's index, test their
 * exact shapes and hand each find to `take`, which keeps the nearest or collects them for sorting.
 * The world is made by the first call of `GetWorld`; until then `BeginStep`, `Step` and
 * `Interpolate` do nothing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/physics_world.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace nightjar {

namespace {

/// What a query has found. Of two at one distance the older collider comes first, whatever the order of the search.
struct Found {
    const ColliderProxy* proxy = nullptr;
    float distance = kInfinity;
    Vec3 normal;

    bool operator<(const Found& other) const
    {
        return distance != other.distance ? distance < other.distance : proxy->serial < other.proxy->serial;
    }

    RayHit AsHitOf(const Ray& ray) const { return {proxy->collider, ray.PointAt(distance), normal, distance}; }
};

/// `take` returns how far the search still has to look.
template <class Take>
void SearchRay(const Ray& ray, float maxDistance, LayerMask layers, Take take)
{
    // Put as a negation so that a direction with a NaN in it is turned away as well as one of zero
    // length.
    if (!(LengthSquared(ray.direction) > 0)) {
        return;
    }
    Physics::GetWorld().CurrentIndex().VisitAlong(ray, maxDistance, layers, [&](const ColliderProxy& proxy) {
        if (const auto entry = proxy.shape.Intersect(ray, maxDistance)) {
            // A shorter answer narrows both the walk through the index and the next `Intersect`. A
            // find at exactly this distance still gets through, so the older of two can win.
            maxDistance = take(Found{&proxy, entry->distance, entry->normal});
        }
        return maxDistance;
    });
}

template <class Take>
void SearchSphere(Vec3 center, float radius, LayerMask layers, Take take)
{
    const Bounds bounds{center - radius, center + radius};
    Physics::GetWorld().CurrentIndex().VisitWithin(bounds, layers, [&](const ColliderProxy& proxy) {
        // The bounds are a cube, so they also let in colliders near its corners that the sphere
        // does not reach.
        if (const float distance = proxy.shape.DistanceTo(center); distance <= radius) {
            take(Found{&proxy, distance});
        }
    });
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<Found> nearest;
    SearchRay(ray, maxDistance, layers, [&](const Found& found) {
        // The first find is compared with itself, and later ones with the best so far.
        nearest = std::min(found, nearest.value_or(found));
        return nearest->distance;
    });
    return nearest ? std::optional(nearest->AsHitOf(ray)) : std::nullopt;
}

List<RayHit> Physics::CastRayAll(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::vector<Found> all;
    SearchRay(ray, maxDistance, layers, [&](const Found& found) {
        all.push_back(found);
        // The full length again, so that a near hit does not hide those behind it.
        return maxDistance;
    });
    std::sort(all.begin(), all.end());

    List<RayHit> hits;
    for (const Found& found : all) {
        hits.push_back(found.AsHitOf(ray));
    }
    return hits;
}

List<Ref<Collider>> Physics::CollidersInSphere(Vec3 center, float radius, LayerMask layers)
{
    std::vector<Found> all;
    SearchSphere(center, radius, layers, [&](const Found& found) { all.push_back(found); });
    // Colliders around the centre are all at distance 0, so among them the serial decides.
    std::sort(all.begin(), all.end());

    List<Ref<Collider>> colliders;
    for (const Found& found : all) {
        colliders.emplace_back(found.proxy->collider);
    }
    return colliders;
}

Ref<Collider> Physics::NearestInSphere(Vec3 center, float radius, LayerMask layers)
{
    std::optional<Found> nearest;
    SearchSphere(center, radius, layers,
                 [&](const Found& found) { nearest = std::min(found, nearest.value_or(found)); });
    return nearest ? &nearest->proxy->collider : nullptr;
}

PhysicsWorld& Physics::GetWorld()
{
    std::unique_ptr<PhysicsWorld>& world = Instance().world;
    if (!world) {
        world = std::make_unique<PhysicsWorld>();
    }
    return *world;
}

// Defined here, where `PhysicsWorld` is a complete type, because the `unique_ptr` needs that to
// delete it.
Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::BeginStep()
{
    if (world) {
        world->ShowBodies(1);
    }
}

void Physics::Step()
{
    if (world) {
        world->Step();
    }
}

void Physics::Interpolate()
{
    if (world) {
        world->ShowBodies(Time::PhysicsBlend());
        world->AnchorNewTriggers();
    }
}

}  // namespace nightjar
