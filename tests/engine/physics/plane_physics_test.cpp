/*
 * Checks the physics of the xy plane: rays against its colliders, and a ball that falls through a
 * trigger onto the ground. The ray test moves and scales objects between queries without running a
 * frame. The falling test collects contacts in a PlaneProbe.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/physics/plane/plane_physics.h"

namespace nightjar {
namespace {

using InThePlane = PhysicsFixture;

// Logs the start and end of contacts but only keeps the latest stay, which would otherwise fill
// the log at each step.
class PlaneProbe : public Component, public PlaneContactListener {
public:
    void OnPlaneContact(const PlaneContact& contact) override
    {
        if (contact.phase == PlaneContact::Phase::Stay) {
            lastStay = contact;
        } else {
            log.push_back(fmt::format("{} {}", NameOf(contact.phase), contact.other->GetObject().Name()));
        }
    }

    std::vector<std::string> log;
    PlaneContact lastStay;
};

TEST_F(InThePlane, RaysFollowTheRulesOfSpace)
{
    LoadObjects(R"(
Far: {position: [8, 0, 50], rotation: [0, 0, 90], scale: [1, 4, 1], components: {PlaneCollider: {}}}
Near: {position: [3, 0, 0], components: {PlaneCollider: {radius: 1}}}
Hidden: {position: [1, 0, 0], layer: NoRays, components: {PlaneCollider: {}}}
Around: {components: {PlaneCollider: {}}})");
    const List<PlaneHit> hits = PlanePhysics::CastRayAll({}, {5, 0});
    // The z of 50 does not matter here. Far is turned, so its long side covers x from 6 to 10.
    // Hidden is on a layer that rays skip, and Around holds the start of the ray, so neither
    // counts.
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits[0].collider, Find<PlaneCollider>("Near"));
    EXPECT_NEAR(hits[0].distance, 2, 1e-3f);
    EXPECT_THAT(hits[1].point, IsWithin(1e-3f, Vec2(6, 0)));
    EXPECT_THAT(hits[1].normal, IsWithin(1e-3f, Vec2(-1, 0)));
    EXPECT_FALSE(PlanePhysics::CastRay({}, {1, 0}, 1.9f));
    EXPECT_FALSE(PlanePhysics::CastRay({}, {}));

    Place("Near").SetLocalScale(0);
    // Far is 1 m thick and now starts at y = 0.5, above the ray, while Near has shrunk to nothing.
    Place("Far").Move(kUp);
    EXPECT_FALSE(PlanePhysics::CastRay({}, {1, 0}));
}

TEST_F(InThePlane, AFallingBallPassesATriggerAndLands)
{
    LoadObjects(R"(
Ground: {layer: Ground, components: {PlaneCollider: {size: [9, 1]}}}
Zone: {position: [0, 3, 0], components: {PlaneCollider: {trigger: true}}}
Ghost: {layer: UI, position: [0, 2, 0], components: {PlaneCollider: {}}}
Ball: {position: [0, 5, 7], components: {PlaneCollider: {radius: 0.5, dynamic: true}}})");
    const Ref<PlaneProbe> ball = Find("Ball")->Add<PlaneProbe>();
    RunFor(2);
    EXPECT_THAT(ball->log, testing::ElementsAre("Enter Zone", "Exit Zone", "Enter Ground"));
    // The ground's top is at 0.5 and the radius is 0.5, hence 1; z stays at 7.
    EXPECT_THAT(Place("Ball").Position(), IsWithin(0.02f, Vec3(0, 1, 7)));
    EXPECT_THAT(ball->lastStay.normal, IsWithin(1e-3f, Vec2(0, -1)));
    const float mass = kPi * 0.25f;
    // At rest each step cancels one step of gravity. The mass is the disc's area at density 1, pi
    // * 0.5².
    EXPECT_NEAR(ball->lastStay.impulse, mass * 9.81f * Time::kPhysicsStep, 0.01f);
}

}  // namespace
}  // namespace nightjar
