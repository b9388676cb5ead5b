/*
 * Checks which contacts triggers and solid colliders report, in what order, how often and with
 * what data. Each test loads a level, puts a ContactProbe on the objects of interest, moves things
 * through their transforms or bodies, runs some time and compares the probes' logs. Contacts come
 * in during the physics steps, so a log is read only after RunFor.
 */
#include "engine/physics/physics_fixture.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Contacts = PhysicsFixture;

TEST_F(Contacts, ATriggerReportsEnterStayAndExitOfEveryKindOfCollider)
{
    for (const std::string_view body : {"", "RigidBody: {kinematic: true}", "RigidBody: {}"}) {
        SCOPED_TRACE(body);
        // An empty body leaves a trailing comma in the braces, which YAML allows.
        LoadOnFloor(fmt::format(R"(
Zone: {{layer: Zones, position: [5, 0, 0], components: {{RigidBody: {{kinematic: true}}, BoxCollider: {{trigger: true}}}}}}
Visitor: {{layer: Character, position: [0, 0.5, 0], components: {{BoxCollider: {{}}, {}}}}})",
                                body));
        ContactProbe& zone = Probe("Zone");
        ContactProbe& visitor = Probe("Visitor");
        // The visitor's log is still checked below: a component that is switched off gets its
        // contacts all the same.
        visitor.SetEnabled(false);
        RunFor(2);

        // The boxes are 1 m wide and touch at a distance of 1, so 0.9 overlaps them and 1.1 below
        // parts them.
        Place("Zone").SetPosition({0.9f, 0, 0});
        RunFor(2);
        EXPECT_THAT(zone.log, ElementsAre("enter Visitor"));
        // Two seconds are 100 physics steps; the first one reports the enter and the other 99 a
        // stay.
        EXPECT_EQ(zone.stays, 99);
        EXPECT_THAT(Place("Visitor").Position(), IsWithin(0.01f, Vec3(0, 0.5f, 0)));

        Place("Zone").SetPosition({1.1f, 0, 0});
        RunFor(0.1f);
        EXPECT_THAT(zone.log, ElementsAre("enter Visitor", "exit Visitor"));
        // Only the visitor with a dynamic body meets the floor as a collision; erasing that entry
        // lets the three cases share one expectation.
        std::erase(visitor.log, "hit Floor");
        EXPECT_THAT(visitor.log, ElementsAre("enter Zone", "exit Zone"));
    }
}

TEST_F(Contacts, AFastTriggerMeetsThinThingsInTheOrderOfItsFlightAndWhereTheyAre)
{
    LoadObjects(R"(
Second: {layer: Glass, position: [0, 0, 6], components: {BoxCollider: {size: [2, 2, 0.05]}}}
First: {layer: Character, position: [0, 0, 3], components: {CapsuleCollider: {radius: 0.3}}}
Aside: {layer: Character, position: [0.45, 0, 4], components: {CapsuleCollider: {radius: 0.3}}}
Zone: {layer: Zones, position: [0, 0, 5], components: {BoxCollider: {trigger: true}}}
Bullet:
  layer: EnemyShots
  components: {RigidBody: {kinematic: true}, SphereCollider: {radius: 0.1, trigger: true}})");
    ContactProbe& bullet = Probe("Bullet");
    std::vector<float> spots;
    // Notes where the bullet is while each contact is being handled, not where it ends up after
    // the step.
    bullet.react = [&] { spots.push_back(Place("Bullet").Position().z); };

    // The bullet jumps 10 m at once, so the things between are found only by sweeping it along the
    // way. Aside is 0.45 m off the line, more than the radii 0.3 + 0.1, and must be missed.
    Place("Bullet").SetPosition({0, 0, 10});
    RunFor(0.1f);
    EXPECT_THAT(bullet.log, ElementsAre("enter First", "enter Second", "exit Second", "exit First"));
    // An enter is handled at the place of touch: 3 - 0.3 - 0.1 = 2.6 for the capsule and 6 - 0.025
    // - 0.1 = 5.875 for the pane. The exits are handled at the end of the flight.
    EXPECT_THAT(spots, ElementsAre(testing::FloatNear(2.6f, 0.03f), testing::FloatNear(5.875f, 0.03f), 10, 10));
}

TEST_F(Contacts, ATriggerIsNotSweptFromWhereItWasBorn)
{
    LoadObjects(R"(
Wall: {layer: Wall, position: [0, 0, 3], components: {BoxCollider: {}}}
Bullet:
  active: false
  layer: EnemyShots
  components: {RigidBody: {kinematic: true}, SphereCollider: {radius: 0.1, trigger: true}})");
    ContactProbe& wall = Probe("Wall");
    Find("Bullet")->SetActive(true);
    // The query makes the world take note of the bullet at the origin before a step has run. The
    // move that follows must still not be swept, or it would pass through the wall at z = 3.
    Physics::CastRay({});
    Place("Bullet").SetPosition({0, 0, 10});
    RunFor(0.1f);
    EXPECT_THAT(wall.log, IsEmpty());
}

TEST_F(Contacts, AZoneWithoutABodyIgnoresTheWallItStandsIn)
{
    LoadOnFloor(R"(
Zone: {components: {BoxCollider: {trigger: true}}}
Walker: {position: [5, 0, 0], components: {RigidBody: {kinematic: true}, SphereCollider: {}}})");
    ContactProbe& zone = Probe("Zone");
    RunFor(0.1f);
    Place("Walker").SetPosition({});
    RunFor(0.1f);
    Find<Collider>("Walker")->SetEnabled(false);
    RunFor(0.1f);
    EXPECT_THAT(zone.log, ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(Contacts, WhatAHandlerDestroysGetsNoSecondContact)
{
    LoadOnFloor(R"(
Hero: {layer: Character, components: {RigidBody: {kinematic: true}, CapsuleCollider: {}}}
Coin: {layer: Pickups, components: {RigidBody: {}, SphereCollider: {trigger: true}}})");
    int collected = 0;
    // The coin lies in both the hero and the floor from the start, so after the first handler has
    // destroyed it, further contacts must not reach it.
    Probe("Coin").react = [&] {
        ++collected;
        Destroy(Find("Coin"));
    };
    RunFor(0.2f);
    EXPECT_EQ(collected, 1);
}

TEST_F(Contacts, ACollisionReachesTheColliderAndItsBodyWithPointAndImpulse)
{
    LoadObjects(R"(
Pane: {layer: Glass, position: [0, 0, 2], components: {BoxCollider: {size: [4, 4, 0.05]}}}
Body:
  components: {RigidBody: {mass: 2, gravity: false, lockRotation: true}}
  children:
    Back: {position: [0, 0, -1], components: {SphereCollider: {radius: 0.2}}}
    Front: {position: [1, 0, 0], components: {SphereCollider: {radius: 0.2, bounce: 0.5}}})");
    ContactProbe& pane = Probe("Pane");
    ContactProbe& body = Probe("Body");
    ContactProbe& front = Probe("Front");
    ContactProbe& back = Probe("Back");

    Find<RigidBody>("Body")->SetVelocity({0, 0, 30});
    RunFor(0.5f);
    // The pane is told of the collider that touched it, Front, not of the body that carries it.
    // The body and Front both hear of the pane, while Back, on the same body, hears nothing.
    EXPECT_THAT(pane.log, ElementsAre("hit Front", "part Front"));
    EXPECT_THAT(body.log, ElementsAre("hit Pane", "part Pane"));
    EXPECT_EQ(front.log, body.log);
    EXPECT_THAT(back.log, IsEmpty());

    EXPECT_EQ(pane.lastHit.otherBody, Find<RigidBody>("Body"));
    EXPECT_THAT(pane.lastHit.point, IsWithin(0.15f, Vec3(1, 0, 2)));
    EXPECT_THAT(pane.lastHit.normal, IsAt(kBack));
    // Bounce 0.5 turns 30 m/s into -15, so the momentum of 2 kg goes from 60 to -30, a change of
    // -90. The two sides see it with opposite signs.
    EXPECT_THAT(pane.lastHit.impulse, IsWithin(1.0f, Vec3(0, 0, -90)));
    EXPECT_EQ(body.lastHit.impulse, -pane.lastHit.impulse);
    EXPECT_THAT(Find<RigidBody>("Body")->Velocity(), IsWithin(0.5f, Vec3(0, 0, -15)));
}

}  // namespace
}  // namespace nightjar
