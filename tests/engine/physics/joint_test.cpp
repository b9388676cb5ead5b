/*
 * Checks jointed bodies: a dummy whose bones are either frozen, kinematic with their colliders
 * off, or free to fall, and a rope of capsules. LoadDummy fills bones, which SetFree,
 * KillInAnyPose and AllAsleep then work on, so it has to come first and again after each new
 * level. The tests let the physics run for many frames and check bounds such as joint gaps, speeds
 * and angles, as the exact course of a fall is not known beforehand. One test instead asks that
 * equal runs end exactly alike.
 */
#include "engine/physics/physics_fixture.h"

namespace nightjar {
namespace {

class Ragdolls : public PhysicsFixture {
protected:
    void LoadDummy()
    {
        LoadOnFloor(R"(
Wall: {layer: Wall, position: [0, 2, 2], components: {BoxCollider: {size: [60, 4, 0.3]}}}
Dummy: {use: physics/dummy})");
        bones = Find("Dummy")->GetAllInChildren<RigidBody>();
    }

    /// As if killed in the middle of a clip, some of it beyond the joints' limits.
    void KillInAnyPose(float speed)
    {
        Place("Dummy").SetEuler({0, Random::Range(0.0f, 360.0f), 0});
        for (const Ref<RigidBody>& bone : bones) {
            // The bones are turned while still frozen; SetFree below then hands this pose to the
            // joints, which have to bring it back within their limits.
            bone->GetTransform().Rotate(Random::InsideUnitSphere() * 50.0f);
        }
        SetFree(true);
        // Only the first bone is pushed, mostly sideways, and the joints must drag the others
        // along.
        bones[0]->SetVelocity(Normalized(WithY(Random::OnUnitSphere(), 0.2f)) * speed);
    }

    void SetFree(bool free)
    {
        for (const Ref<RigidBody>& bone : bones) {
            bone->SetKinematic(!free);
            // Each body needs a collider on its own object, as it is used here without a check.
            bone->Get<Collider>()->SetEnabled(free);
        }
    }

    bool AllAsleep() const
    {
        // This is also true for an empty list, so it says something only after LoadDummy has found
        // bones.
        return std::ranges::all_of(bones, [](const Ref<RigidBody>& bone) { return bone->IsAsleep(); });
    }

    List<Ref<RigidBody>> bones;
};

TEST_F(Ragdolls, FallHoldTogetherAndGoToSleep)
{
    for (int death = 0; death < 30; ++death) {
        SCOPED_TRACE(death);
        LoadDummy();
        std::vector<Vec3> sockets;
        for (const Ref<RigidBody>& bone : bones) {
            // Turning a bone leaves its own local position as it was, so a later difference from
            // this one is a joint that has come apart.
            sockets.push_back(bone->GetTransform().LocalPosition());
        }
        // Gives 0, 10 and 20 m/s in turn.
        const float speed = static_cast<float>(death % 3) * 10;
        KillInAnyPose(speed);

        float widestGap = 0;
        float topSpeed = 0;
        // Stops as soon as the dummy sleeps; the check after the loop tells that apart from
        // running out of frames.
        for (int frame = 0; frame < 1000 && !AllAsleep(); ++frame) {
            RunFrames();
            for (int i = 1; i < bones.Count(); ++i) {
                widestGap = std::max(widestGap, Distance(bones[i]->GetTransform().LocalPosition(), sockets[i]));
                topSpeed = std::max(topSpeed, Length(bones[i]->Velocity()));
            }
        }
        EXPECT_TRUE(AllAsleep());
        EXPECT_LT(widestGap, 0.08f);
        EXPECT_LT(topSpeed, speed + 8);
        EXPECT_THAT(Place("Hips").Position().y, testing::AllOf(testing::Gt(0.08f), testing::Lt(0.5f)));
        // The wall stands at z = 2, so hips beyond that would have gone through it.
        EXPECT_LT(Place("Hips").Position().z, 2);
    }
}

TEST_F(Ragdolls, KeepToTheirLimits)
{
    LoadDummy();
    SetFree(true);
    // Must follow SetFree, which would make this bone dynamic again. With it held, the limbs hang
    // from a fixed point, and the move below lifts them clear of the floor and the wall.
    bones[0]->SetKinematic(true);
    Place("Dummy").Move({0, 2, -5});
    const auto bendAfterPull = [&](std::string_view name, Vec3 direction) {
        const Ref<RigidBody> bone = Find<RigidBody>(name);
        for (int frame = 0; frame < 200; ++frame) {
            // The pull is given in the parent's space and has to aim past the limit, since the
            // bone would otherwise settle along it. For the shin, {0, 2, -1} aims at about 153
            // degrees and the limit stops it at 130; straight back would end at 90.
            bone->AddImpulseAt(bone->GetTransform().Parent()->DirectionToWorld(direction) * 0.6f,
                               bone->GetTransform().PointToWorld({0, -0.4f, 0}));
            RunFrames();
        }
        // The angle from hanging straight down, about the axis to the right: negative is forwards,
        // positive backwards.
        return SignedAngle(kDown, bone->GetTransform().LocalRotation() * kDown, kRight);
    };
    EXPECT_NEAR(bendAfterPull("ThighL", {0, 1, 1}), -80, 5);
    EXPECT_NEAR(bendAfterPull("ThighL", kBack), 20, 5);
    // Holds the thigh still, so that only the knee can give way.
    Find<RigidBody>("ThighR")->SetKinematic(true);
    EXPECT_NEAR(bendAfterPull("ShinR", kForward), 0, 5);
    EXPECT_NEAR(bendAfterPull("ShinR", {0, 2, -1}), 130, 5);
}

TEST_F(Ragdolls, FrozenBonesFollowTheAnimationAndAreNotInTheWorld)
{
    LoadDummy();
    // The second round starts from bones that have fallen, and these must take the pose just as
    // well.
    for (int life = 0; life < 2; ++life) {
        Place("Hips").SetPose({3, 1, 0}, {});
        Place("Chest").SetLocalPose({0, 0.1f, 0}, FromEuler(70, 0, 0));
        RunFor(0.5f);
        EXPECT_THAT(Place("Chest").Position(), IsAt({3, 1.1f, 0}));
        EXPECT_THAT(Place("Chest").Rotation(), IsTurnedLike(FromEuler(70, 0, 0)));
        EXPECT_FALSE(Physics::NearestInSphere({3, 1, 0}, 0.5f));

        SetFree(true);
        RunFor(2);
        EXPECT_LT(Place("Chest").Position().y, 0.6f);
        SetFree(false);
    }
}

TEST_F(Ragdolls, SurviveBeingShrunkHiddenAndTakenApartInMidFall)
{
    LoadDummy();
    KillInAnyPose(10);
    RunFor(0.1f);
    // For half a second all bones lie in one point, and they must find together again when the
    // scale returns.
    Place("Dummy").SetLocalScale(0);
    RunFor(0.5f);
    Place("Dummy").SetLocalScale(1);
    Destroy(Find("ArmL"));
    // Takes only the body off the thigh and leaves its object, while the line above removes the
    // whole arm.
    Destroy(Find<RigidBody>("ThighL"));
    RunFor(3);
    EXPECT_THAT(Place("Hips").Position(), IsWithin(6.0f, Vec3()));

    for (const Ref<Collider>& collider : Find("Dummy")->GetAllInChildren<Collider>()) {
        collider->SetEnabled(false);
    }
    RunFor(8);
    // Eight seconds of free fall would be some 300 m, so the bound leaves room for the body to be
    // put to sleep on the way, as the last check demands.
    EXPECT_LT(Place("Hips").Position().y, -50);
    EXPECT_THAT(Place("Head").Position(), IsWithin(1.0f, Place("Hips").Position()));
    EXPECT_TRUE(Find<RigidBody>("Hips")->IsAsleep());
}

TEST_F(Ragdolls, FallTheSameWayEveryTime)
{
    const auto run = [&] {
        // Ends the old engine before the next is built; an assignment alone would have both alive
        // for a moment.
        engine.reset();
        engine = std::make_unique<Engine>(DefaultOptions());
        LoadDummy();
        for (int i = 0; i < 12; ++i) {
            const Ref<Object> crate = Object::Create("Crate");
            crate->GetTransform().SetPose(Random::InsideUnitSphere() + kUp * 2.0f, Random::Rotation());
            crate->Add<BoxCollider>()->SetSize(Vec3(0.4f));
            crate->Add<RigidBody>();
        }
        ContactProbe& floor = Probe("Floor");
        KillInAnyPose(5);
        RunFor(3);
        std::vector<Vec3> places;
        for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
            places.push_back(body->GetTransform().Position());
        }
        // The log is copied, because the probe goes with its engine when the next run begins.
        return std::pair(places, floor.log);
    };
    const auto first = run();
    // Makes sure that the runs had enough contacts to differ in. The comparisons below are exact,
    // without a tolerance, and include the order of the bodies.
    EXPECT_GT(first.second.size(), 15U);
    EXPECT_EQ(run(), first);
    EXPECT_EQ(run(), first);
}

using Ropes = PhysicsFixture;

TEST_F(Ropes, HangFromAMovingHookAndBendInTheWind)
{
    std::string yaml = "Hook: {position: [0, 9, 0], components: {RigidBody: {kinematic: true}, BoxCollider: {}}}\n";
    for (int i = 0; i < 8; ++i) {
        // Each capsule hangs 0.5 m down from its own origin, where a ball joint ties it to the
        // link above, the first one to the hook. Link7 thus starts at 9 - 3.5 = 5.5.
        yaml += fmt::format("Link{}: {{position: [0, {}, 0], components: {{RigidBody: {{drag: 2}}, CapsuleCollider: "
                            "{{center: [0, -0.25, 0], radius: 0.05, height: 0.5}}, BallJoint: {{connected: /{}}}}}}}\n",
                            i, 9 - i * 0.5f, i == 0 ? "Hook" : fmt::format("Link{}", i - 1));
    }
    LoadObjects(yaml);
    RunFor(2);
    for (int frame = 0; frame < 200; ++frame) {
        // Adds up to 200 * 0.02 = 4 m along x, which is where the rope must hang once the drag has
        // calmed it.
        Place("Hook").Move({0.02f, 0, 0});
        RunFrames();
    }
    RunFor(6);
    EXPECT_THAT(Place("Link7").Position(), IsWithin(0.15f, Vec3(4, 5.5f, 0)));

    for (int frame = 0; frame < 400; ++frame) {
        Find<RigidBody>("Link7")->AddForce(kBack * 10.0f);
        RunFrames();
    }
    EXPECT_LT(Place("Link7").Position().z, -1);
    // From the hook to the origin of Link7 the rope is 3.5 m long, so the wind may stretch it by
    // no more than 0.1.
    EXPECT_THAT(Place("Link7").Position(), IsWithin(3.6f, Place("Hook").Position()));
}

}  // namespace
}  // namespace nightjar
