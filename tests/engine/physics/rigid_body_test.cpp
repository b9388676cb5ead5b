/*
 * Loads small scenes written as YAML text, lets the engine run for a set time, and compares the
 * bodies with values worked out from their sizes, masses and speeds. Place reads or writes an
 * object's transform, and Find fetches its components. RunFor, RunFrames and engine->Frame move
 * time on, so a fall or a glide needs one of them, while a velocity that was set or pushed can be
 * read back at once.
 */
#include "engine/physics/physics_fixture.h"

namespace nightjar {
namespace {

using Bodies = PhysicsFixture;

// The scale shrinks the capsule too: its radius is 1.4 * 0.25 = 0.35, its height 1.8, and its
// centre 3.6 * 0.25 = 0.9 up, so its lowest point is at the object's own origin. The tests below
// count on that 0.35.
constexpr std::string_view kHero = R"(
Hero:
  layer: Character
  scale: 0.25
  components:
    RigidBody: {lockRotation: true, interpolate: true}
    CapsuleCollider: {center: [0, 3.6, 0], radius: 1.4, height: 7.2, friction: 0}
)";

/// Drives its body as the hero's is driven.
class Runner : public Component {
public:
    void OnPhysicsStep() override
    {
        const Ref<RigidBody> body = Get<RigidBody>();
        // Sideways speed is replaced at every step, but the vertical one is carried over and
        // lowered by 15 per second, or the body would never gather speed as it falls.
        body->SetVelocity(WithY(velocity, body->Velocity().y - 15 * Time::Delta()));
        // Turning at every step must not disturb the glide, and the last yaw is what the rotation
        // is checked against.
        GetTransform().SetEuler({0, yaw += 7, 0});
    }

    Vec3 velocity;
    float yaw = 0;
};

TEST_F(Bodies, TheHeroGlidesAlongSeamsOfWallsAndFloorsAtAnEvenPace)
{
    std::string level(kHero);
    for (int i = 0; i < 30; ++i) {
        // The walls' near faces lie at x = 1 - 0.5 = 0.5 and the tiles' tops at y = 0, with a seam
        // at every metre along z. The row ends at z = 29.5, beyond the 7 * 3.4 = 23.8 that the
        // fastest run covers.
        level += fmt::format("Wall{0}: {{layer: Wall, position: [1, 1, {0}], components: {{BoxCollider: "
                             "{{size: [1, 2, 1]}}}}}}\n"
                             "Tile{0}: {{layer: Ground, position: [0, -0.5, {0}], components: {{BoxCollider: "
                             "{{size: [3, 1, 1]}}}}}}\n",
                             i);
    }
    for (const Vec3& velocity : {Vec3(3, 0, 4), Vec3(5, 0, 0.7f), Vec3(0.5f, 0, 7)}) {
        SCOPED_TRACE(testing::PrintToString(velocity));
        LoadObjects(level);
        Find("Hero")->Add<Runner>()->velocity = velocity;
        // Time to reach the wall before measuring: the slowest sideways speed, 0.5, needs 0.3 s
        // for the 0.15 in between.
        RunFor(0.6f);

        float worstStride = 0;
        float worstBump = 0;
        for (int frame = 0; frame < 400; ++frame) {
            const float before = Place("Hero").Position().z;
            engine->Frame(0.007f);
            const Vec3 position = Place("Hero").Position();
            // Compares the way made in one frame with the way expected, 4 * 0.007 = 0.028 for the
            // first velocity, so both a hitch and a jump count.
            worstStride = std::max(worstStride, std::abs((position.z - before) / (velocity.z * 0.007f) - 1));
            // With z dropped, what is left is the distance from the line the hero should keep: x =
            // 0.5 - 0.35 = 0.15, on the floor.
            worstBump = std::max(worstBump, Distance(WithZ(position, 0), Vec3(0.15f, 0, 0)));
        }
        EXPECT_LT(worstStride, 0.02f);
        EXPECT_LT(worstBump, 0.004f);
        EXPECT_THAT(Place("Hero").Rotation(), IsTurnedLike(FromEuler(0, Find<Runner>("Hero")->yaw, 0)));
    }
}

TEST_F(Bodies, AHardShoveDoesNotCarryTheHeroThroughGlass)
{
    LoadOnFloor(std::string(kHero) +
                "Pane: {layer: Glass, position: [0, 1, 3], components: {BoxCollider: {size: [9, 2, 0.1]}}}");
    // At this speed even a step of 10 ms covers 0.6, six times the thickness of the pane, so
    // testing only the place after each step could miss it.
    Find("Hero")->Add<Runner>()->velocity = {0, 0, 60};
    RunFor(1);
    // The pane's near face is at 3 - 0.05 = 2.95, and the capsule's radius of 0.35 stops the
    // centre at 2.6.
    EXPECT_NEAR(Place("Hero").Position().z, 2.6f, 0.02f);
}

TEST_F(Bodies, WritingTheTransformTeleportsAndKeepsTheVelocity)
{
    LoadObjects("Ball: {components: {RigidBody: {gravity: false, interpolate: true}, SphereCollider: {}}}");
    const Ref<RigidBody> ball = Find<RigidBody>("Ball");
    ball->SetVelocity(kRight);
    RunFor(0.2f);

    Place("Ball").SetPosition({0, 50, 0});
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        // Checked exactly and after every frame, because interpolating from the old place to the
        // new one would show heights between 0 and 50.
        ASSERT_EQ(Place("Ball").Position().y, 50);
    }
    // The teleport put x back to 0, so this is the way made since then at a speed of 1.
    EXPECT_NEAR(Place("Ball").Position().x, 1, 0.03f);
    EXPECT_EQ(ball->Velocity(), kRight);
}

TEST_F(Bodies, PushesActByMassAndAKinematicBodyIgnoresThem)
{
    LoadObjects("Crate: {components: {RigidBody: {mass: 2, gravity: false, kinematic: true}, BoxCollider: {}}}");
    const Ref<RigidBody> crate = Find<RigidBody>("Crate");
    crate->SetVelocity(kUp);
    crate->AddImpulseAt(kUp, kRight);
    crate->SetKinematic(false);
    // Neither the velocity nor the impulse was stored up for the moment when the body stops being
    // kinematic.
    EXPECT_EQ(crate->Velocity(), Vec3());

    // The speed is 1 / 2 = 0.5. A unit cube of mass 2 has an inertia of 2 * (1 + 1) / 12 = 1/3
    // about y, so a turning impulse of 1 * 1 gives 3 radians per second, which makes 0.6 radians
    // in the 0.2 s below.
    crate->AddImpulseAt(kForward, kLeft);
    EXPECT_THAT(crate->Velocity(), IsAt({0, 0, 0.5f}));
    EXPECT_THAT(crate->AngularVelocity(), IsAt({0, 3, 0}));
    RunFor(0.2f);
    EXPECT_NEAR(Place("Crate").Euler().y, 0.6f * kRadToDeg, 1);

    // A force acts for one step and then lapses: 100 / 2 over 0.02 s adds 1, whereas acting
    // through the whole 0.2 s would add 10.
    crate->AddForce({100, 0, 0});
    RunFor(0.2f);
    EXPECT_THAT(crate->Velocity(), IsAt({1, 0, 0.5f}));

    // Spin is capped at 15, and a velocity that is not finite is refused with a Fault.
    crate->SetAngularVelocity({0, 150, 0});
    EXPECT_THAT(crate->AngularVelocity(), IsAt({0, 15, 0}));
    EXPECT_THROW(crate->SetVelocity(Vec3(kInfinity)), Fault);
}

TEST_F(Bodies, ASleeperFallsWhenWhatHeldItUpGoes)
{
    // Each way removes the support without touching the sleeping body's place or velocity, so the
    // body has to be woken by the change itself.
    const std::function<void()> ways[] = {
        [] { Find("Shelf")->SetActive(false); },
        [] { Place("Shelf").Move({5, 0, 0}); },
        [] { Find<Collider>("Shelf")->SetTrigger(true); },
        [] { Find("Shard")->SetLayer(Layers::Named("GlassShards2")); },
        [] { Destroy(Find<Collider>("Shelf")); },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        LoadOnFloor(R"(
Shelf: {layer: Furniture, position: [0, 1.5, 0], components: {BoxCollider: {}}}
Shard: {layer: Debris, position: [0, 2.3, 0], components: {RigidBody: {}, BoxCollider: {size: 0.2}}})");
        RunFor(2);
        // A shard still awake would fall anyway and prove nothing. Asleep, it lies at 2 + 0.1 =
        // 2.1 on the shelf, and later at 0.1 on the floor.
        ASSERT_TRUE(Find<RigidBody>("Shard")->IsAsleep());
        ASSERT_NEAR(Place("Shard").Position().y, 2.1f, 0.01f);
        way();
        RunFor(2);
        EXPECT_NEAR(Place("Shard").Position().y, 0.1f, 0.01f);
    }
}

TEST_F(Bodies, ABodyWaitsOutAScaleOfZero)
{
    LoadOnFloor("Crate: {position: [0, 3, 0], components: {RigidBody: {}, BoxCollider: {}}}");
    RunFor(0.2f);
    // A box of no size has nothing to collide with, so the body must hang where it is rather than
    // fall through the floor.
    Place("Crate").SetLocalScale(0);
    const Vec3 position = Place("Crate").Position();
    RunFor(1);
    EXPECT_EQ(Place("Crate").Position(), position);

    Place("Crate").SetLocalScale(2);
    RunFor(2);
    // At scale 2 the box is 2 high and rests with its centre at 1.
    EXPECT_THAT(Place("Crate").Position(), IsWithin(0.03f, Vec3(0, 1, 0)));
}

TEST_F(Bodies, AColliderStaysWhenItsBodyIsDestroyed)
{
    LoadObjects("Arrow: {components: {RigidBody: {}, BoxCollider: {}}}");
    RunFor(0.2f);
    Destroy(Find<RigidBody>("Arrow"));
    RunFrames();
    const Vec3 position = Place("Arrow").Position();
    RunFor(0.5f);
    EXPECT_EQ(Place("Arrow").Position(), position);
    // The query still finds the collider, which now has no body.
    EXPECT_FALSE(Physics::NearestInSphere(position, 0.1f)->Body());
}

TEST_F(Bodies, NonsenseInContentIsRefused)
{
    // Three separate mistakes in one file: each must be reported, not just the first one met.
    AddFile("test/bad", "components: {SphereCollider: {radius: 0}, BendJoint: {range: [9, 1]}}");
    Content::Load<Object>("test/bad");
    EXPECT_THAT(TakeContentErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("radius"), testing::HasSubstr("needs a RigidBody"),
                                              testing::HasSubstr("range")));
}

}  // namespace
}  // namespace nightjar
