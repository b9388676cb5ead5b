/*
 * Checks world poses, activity and move notices in a small tree: Finger under Hand under Arm, with
 * Box beside them. The constructor loads the tree afresh for each test. Arm starts inactive,
 * turned and scaled, so a mistake in combining poses shows up in Finger and Box.
 */
#include "support/engine_test.h"

namespace nightjar {
namespace {

class TransformTest : public EngineTest {
protected:
    TransformTest()
    {
        LoadObjects(R"(
            Arm:
              active: false
              position: [1, 0, 0]
              rotation: [0, 90, 0]
              scale: 2
              children:
                Hand: {position: [0, 0, 1], children: {Finger: }}
            Box: {position: [5, 1, 0]})");
    }

    Ref<Transform> At(std::string_view name) { return Find<Transform>(name); }
};

TEST_F(TransformTest, WorldPosesFollowEveryWriteAboveThem)
{
    // Arm's turn takes Hand's (0, 0, 1) to (1, 0, 0), its scale doubles that, and its position
    // adds 1: x = 3.
    EXPECT_LT(Distance(At("Finger")->Position(), Vec3(3, 0, 0)), 1e-5);
    At("Arm")->SetLocalScale(1);
    At("Arm")->SetEuler({0, 0, 0});
    EXPECT_LT(Distance(At("Finger")->Position(), Vec3(1, 0, 1)), 1e-5);

    // A world position under a zero scale has no local equivalent; no infinity may remain once the
    // scale returns.
    At("Arm")->SetLocalScale(0);
    At("Hand")->SetPosition({7, 7, 7});
    At("Box")->SetParent(At("Hand"));
    At("Arm")->SetLocalScale(1);
    EXPECT_TRUE(std::isfinite(Length(At("Box")->Position()) + Length(At("Box")->Scale())));
}

TEST_F(TransformTest, ChangingParentKeepsTheWorldPoseAndTakesOnTheParentsActivity)
{
    const Ref<Transform> box = At("Box");
    box->SetParent(At("Hand"));
    EXPECT_LT(Distance(box->Position(), Vec3(5, 1, 0)), 1e-5);
    EXPECT_LT(Distance(box->Forward(), kForward), 1e-5);
    EXPECT_EQ(box->LocalScale(), Vec3(0.5f));
    EXPECT_FALSE(box->GetObject().IsActive());
    EXPECT_EQ(At("Arm")->Find("**/Box/../Finger"), At("Finger"));

    EXPECT_THROW(At("Arm")->SetParent(box), Fault);
    // Keeping the local pose turns the 0.5 that offset Arm's scale of 2 into the world scale.
    box->SetParent(nullptr, Keep::Local);
    EXPECT_EQ(box->Scale(), Vec3(0.5f));
    EXPECT_TRUE(box->GetObject().IsActive());
}

TEST_F(TransformTest, AWatcherHearsOfAParentsMoveOncePerReading)
{
    struct Counter final : TransformWatcher {
        void OnTransformMoved() override { ++moves; }
        int moves = 0;
    } counter;
    At("Finger")->Watch(counter);

    At("Arm")->Move(kUp);
    At("Arm")->Move(kUp);
    EXPECT_EQ(counter.moves, 1);
    // Reading the pose arms the next notice.
    At("Finger")->Position();
    At("Hand")->SetParent(At("Box"), Keep::Local);
    EXPECT_EQ(counter.moves, 2);
    At("Finger")->Unwatch(counter);
}

}  // namespace
}  // namespace nightjar
