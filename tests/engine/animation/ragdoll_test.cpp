/*
 * Knocks a loaded figure limp with five different blows, checks that it ends up lying on the
 * ground, then hands it back to its animator and checks that it stands as before.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class FigureRagdollTest : public EngineTest {
protected:
    // Animator and physics take turns: while limp, the bodies move freely with their colliders on;
    // otherwise they are kinematic with colliders off, and the animator poses them. The drag is
    // the same both ways.
    static void SetLimp(Transform& figure, bool limp)
    {
        figure.Get<Animator>()->SetEnabled(!limp);
        for (const Ref<RigidBody>& body : figure.GetAllInChildren<RigidBody>()) {
            body->SetKinematic(!limp);
            body->SetAngularDrag(10);
            body->Get<Collider>()->SetEnabled(limp);
        }
    }
};

TEST_F(FigureRagdollTest, FallsFlatFromAnyBlowAndGetsUpInOnePiece)
{
    // The zero blow checks that he collapses without a push. Loading the scene anew each round
    // keeps one fall from affecting the next.
    for (const Vec3& blow : {Vec3(), Vec3(0, 4, 6), Vec3(0, 2, -4), Vec3(9, 6, 0), Vec3(0, 8, 0)}) {
        Scenes::Load("figures");
        RunFor(0.5f);
        const Ref<Transform> hero = Find<Transform>("Hero");
        const Ref<Transform> hand = hero->Find("**/HandR");
        const Vec3 standing = hand->Position();

        SetLimp(*hero, true);
        hero->Find("Hips")->Get<RigidBody>()->SetVelocity(blow);
        RunFor(4);
        for (const Ref<RigidBody>& body : hero->GetAllInChildren<RigidBody>()) {
            EXPECT_THAT(body->GetTransform().Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)))
                << body->GetObject().Name() << " after " << blow.x << ", " << blow.y << ", " << blow.z;
        }

        SetLimp(*hero, false);
        RunFrames();
        EXPECT_LT(Distance(hand->Position(), standing), 0.01f);
    }
}

}  // namespace
}  // namespace nightjar
