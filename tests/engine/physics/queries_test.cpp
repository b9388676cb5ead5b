/*
 * Checks the questions one can ask the physics world: the nearest hit of a ray, all its hits, and
 * the colliders in a sphere. Most tests place shapes whose surfaces are easy to work out and
 * compare distances or names, often through NameHit. The last one has no such table and compares
 * the world's answer with a plain loop over its colliders. No test here runs a frame, so each
 * query has to see the changes made just before it.
 */
#include "engine/physics/physics_fixture.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using PhysicsQueries = PhysicsFixture;

// Gives an empty string for a miss, so that hits and misses can be compared in the same way.
std::string NameHit(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultRayLayers)
{
    const std::optional<RayHit> hit = Physics::CastRay(ray, maxDistance, layers);
    return hit ? hit->collider->GetObject().Name() : "";
}

TEST_F(PhysicsQueries, RaysMeetEachShapeAtItsScaledSurfaceAndIgnoreItFromInside)
{
    // Ball takes its largest scale without the sign, 0.5 * 3 = 1.5. Pill shrinks to radius 0.5 and
    // height 2 around y = 20 + 4 * 0.25 = 21.
    LoadObjects(R"(
Box: {position: [0, 0, 0], rotation: [0, 90, 0], scale: [1, 1, 4], components: {BoxCollider: {}}}
Ball: {position: [0, 10, 0], scale: [1, -3, 1], components: {SphereCollider: {}}}
Root:
  position: [0, 20, 0]
  scale: 0.25
  children: {Pill: {components: {CapsuleCollider: {center: [0, 4, 0], radius: 2, height: 8}}}}
Log: {position: [0, 30, 0], components: {CapsuleCollider: {axis: [1, 0, 0], height: 4}}})");

    const struct {
        Vec3 inside;
        Vec3 outwards;
        float depth;
    } cases[] = {{{0, 0, 0}, kRight, 2},    {{0, 0, 0}, kBack, 0.5f}, {{0, 10, 0}, kLeft, 1.5f},
                 {{0, 21, 0}, kLeft, 0.5f}, {{0, 21, 0}, kUp, 1},     {{0, 21.8f, 0}, kForward, 0.4f},
                 {{0, 30, 0}, kLeft, 2},    {{1, 30, 0}, kUp, 0.5f}};
    for (const auto& [inside, outwards, depth] : cases) {
        SCOPED_TRACE(testing::PrintToString(inside) + testing::PrintToString(outwards));
        // The direction is 7 long on purpose: distance and limit must still be in metres.
        const std::optional<RayHit> hit = Physics::CastRay({inside + outwards * 4.0f, -outwards * 7.0f}, 4);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 4 - depth, 1e-4f);
        EXPECT_THAT(hit->point, IsAt(inside + outwards * depth));
        EXPECT_GT(Dot(hit->normal, outwards), 0.79f);

        // Three near misses by 0.01 m: starting just inside, starting just outside but heading
        // away, and stopping just short of the surface.
        EXPECT_EQ(NameHit({inside + outwards * (depth - 0.01f), -outwards}, 4), "");
        EXPECT_EQ(NameHit({inside + outwards * (depth + 0.01f), outwards}, 4), "");
        EXPECT_EQ(NameHit({inside + outwards * 4.0f, -outwards}, 3.99f - depth), "");
    }
}

TEST_F(PhysicsQueries, HitsAndOverlapsComeNearestFirstWithinTheirMask)
{
    LoadObjects(R"(
Far: {position: [0, 0, 9], layer: Wall, components: {BoxCollider: {}}}
Hidden: {position: [0, 0, 2], layer: NoRays, components: {BoxCollider: {}}}
Zone: {position: [0, 0, 6], components: {SphereCollider: {trigger: true}}}
Near: {position: [0, 0, 4], components: {BoxCollider: {}}})");

    std::vector<float> distances;
    for (const RayHit& hit : Physics::CastRayAll({})) {
        distances.push_back(hit.distance);
    }
    // The trigger counts as a hit, while Hidden is on a layer that is not in the default mask.
    EXPECT_THAT(distances, ElementsAre(3.5f, 5.5f, 8.5f));
    EXPECT_EQ(NameHit({}), "Near");
    EXPECT_EQ(NameHit({}, kInfinity, LayerMask::All()), "Hidden");
    EXPECT_EQ(NameHit({}, kInfinity, LayerMask::Named("Wall")), "Far");
    EXPECT_EQ(NameHit({{0, 0, 3}, {}}), "");

    // Sorted by the distance to the surface: Far's face is 0.9 m away and Zone's 1.1, both within
    // 1.2.
    EXPECT_THAT(Physics::CollidersInSphere({0, 0, 7.6f}, 1.2f),
                ElementsAre(Find<Collider>("Far"), Find<Collider>("Zone")));
    EXPECT_EQ(Physics::NearestInSphere({0, 0, 7.2f}, 5), Find<Collider>("Zone"));
    // Inside the bounds of the box's corner, but not touching it.
    EXPECT_FALSE(Physics::NearestInSphere({0.8f, 0.8f, 9}, 0.4f));
}

TEST_F(PhysicsQueries, SeeEveryChangeMadeEarlierInTheSameCall)
{
    LoadObjects(R"(
Carrier:
  components: {RigidBody: {gravity: false}}
  children: {Crate: {position: [0, 0, 5], components: {BoxCollider: {}}}})");
    const Ref<Object> crate = Find("Crate");
    // Each way can hide the crate from the ray and bring it back, so the next one starts from the
    // same state. Moving it 3 m aside or its box up by 1 m clears the ray, and layer 2 is not in
    // the default mask.
    const std::function<void(bool)> ways[] = {
        [&](bool there) { Place("Carrier").SetPosition(there ? Vec3() : kRight * 3.0f); },
        [&](bool there) { Place("Carrier").SetLocalScale(there ? 1 : 0); },
        [&](bool there) { crate->SetActive(there); },
        [&](bool there) { crate->SetLayer(there ? 0 : 2); },
        [&](bool there) { crate->Get<Collider>()->SetEnabled(there); },
        [&](bool there) { crate->Get<Collider>()->SetCenter(there ? Vec3() : kUp); },
        [&](bool there) { Find<RigidBody>("Carrier")->SetCollides(there); },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        way(false);
        EXPECT_EQ(NameHit({}), "");
        way(true);
        EXPECT_EQ(NameHit({}), "Crate");
    }

    // The copy is nearer than the crate at z = 5, so it must be found first.
    Instantiate(crate, {.position = Vec3(0, 0, 2)})->SetName("Copy");
    EXPECT_EQ(NameHit({}), "Copy");
}

TEST_F(PhysicsQueries, TheTreeFindsWhatASearchOfEveryColliderFinds)
{
    LoadObjects("Root: {}");
    List<Ref<Collider>> colliders;
    for (int i = 0; i < 150; ++i) {
        const Ref<Object> object = Object::Create("Thing");
        colliders.push_back(i % 2 == 0 ? Ref<Collider>(object->Add<BoxCollider>()) : object->Add<CapsuleCollider>());
        object->GetTransform().SetPose(Random::InsideUnitSphere() * 12.0f, Random::Rotation());
    }
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // One collider moves before each ray, so the tree has to keep up with changes and not only
        // with its first state.
        colliders[i % 150]->GetTransform().Move(Random::InsideUnitSphere());
        const Ray ray(Random::InsideUnitSphere() * 12.0f, i % 3 == 0 ? kRight : Random::OnUnitSphere());
        float nearest = kInfinity;
        for (const Ref<Collider>& collider : colliders) {
            // The nearest hit so far is the limit for the next shape, so what remains at the end
            // is the minimum.
            if (const auto entry = collider->WorldShape().Intersect(ray, nearest)) {
                nearest = entry->distance;
                EXPECT_LT(collider->WorldShape().DistanceTo(ray.PointAt(nearest)), 1e-4f);
                // A step of 0.01 along the normal must lead almost as far away from the shape,
                // which holds only if the normal is of unit length and points straight out.
                EXPECT_GT(collider->WorldShape().DistanceTo(ray.PointAt(nearest) + entry->normal * 0.01f), 0.009f);
            }
        }
        const std::optional<RayHit> hit = Physics::CastRay(ray);
        // Compared without a tolerance, with infinity standing for a miss on both sides.
        EXPECT_EQ(hit ? hit->distance : kInfinity, nearest);
        hits += hit ? 1 : 0;
    }
    // Rays that all missed would agree as well, so enough of them must have hit something.
    EXPECT_GT(hits, 50);
}

}  // namespace
}  // namespace nightjar
