/*
 * Plays the game's own animation graphs on its skeleton and measures what the figure does: how far
 * it turns, how much its feet slip, where its hand points. Load builds a new figure with a turn
 * counter, a sleeping aim solver and a separate Mark to aim at, so it comes first in each test and
 * may be repeated for several cases. Slip both carries the figure along and measures it, and some
 * tests use it just to walk.
 */
#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/animation/rotation_constraint.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class TurnCounter : public Component {
public:
    static void Describe(Type<TurnCounter>& type) { type.Method("Rotated", &TurnCounter::Rotated); }

    int turns = 0;

private:
    void Rotated() { ++turns; }
};

NIGHTJAR_CLASS(TurnCounter);

/// The game's own skeleton, clips and graphs.
class HumanoidTest : public EngineTest {
protected:
    void Load(std::string_view graph)
    {
        // Braces meant for the content are doubled because the text passes through fmt::format.
        // The solver starts disabled so that it bends no bones until a test enables it.
        LoadObjects(fmt::format(R"(
            Figure:
              use: figures/skeleton
              components:
                Animator: {{graph: animation/{}}}
                TurnCounter: {{}}
                AimSolver: {{enabled: false, target: ../Mark, aimed: ./**/HandR, bones: [./**/Spine, ./**/Chest]}}
            Mark: {{}})",
                                graph));
        figure = Find<Transform>("Figure");
        animator = figure->Get<Animator>();
    }

    /// Carries the figure forward, and returns how fast the right foot slips while it is down.
    float Slip(float speed, int frames)
    {
        const Ref<Transform> foot = Find<Transform>("FootR");
        std::vector<float> slips;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = foot->Position();
            figure->Move(kForward * speed * kFrame);
            RunFrames();
            // Both ends of the frame must be low, which leaves out frames in which the foot lifts
            // off or comes down.
            if (std::max(before.y, foot->Position().y) < 0.125f) {
                slips.push_back(Length(WithY(foot->Position() - before, 0)) / kFrame);
            }
        }
        std::ranges::sort(slips);
        // Takes the slip two thirds up the sorted list, so a few bad frames at the edge of a step
        // do not decide: of 30 values, index 20. A foot that was never down gives infinity and so
        // fails an upper limit instead of passing it.
        return slips.empty() ? kInfinity : slips[slips.size() * 2 / 3];
    }

    Ref<Transform> figure;
    Ref<Animator> animator;
};

TEST_F(HumanoidTest, ATurnComesToHalfACircleAndSaysSoOnce)
{
    for (const auto& [trigger, timeScale, quarter] :
         {std::tuple("Rotate R", 1.0f, 95.0f), {"Rotate L", 10.0f, 265.0f}}) {
        Load("enemy");
        Time::SetScale(timeScale);
        animator->SetTrigger(trigger);
        // Dividing by the time scale gives both cases one second of animation. By then the turn is
        // about halfway, 95 degrees to the right or 265, which is 95 to the left, and the counter
        // must still be at zero.
        RunFor(1 / timeScale);
        EXPECT_NEAR(figure->Euler().y, quarter, 3);
        EXPECT_EQ(figure->Get<TurnCounter>()->turns, 0);
        RunFor(2 / timeScale);
        EXPECT_NEAR(figure->Euler().y, 180, 0.01f);
        EXPECT_EQ(figure->Get<TurnCounter>()->turns, 1);
    }
}

TEST_F(HumanoidTest, PlantedFeetKeepTheirPlaceAtAnyPace)
{
    for (const auto& [graph, state, speed] : {std::tuple("enemy", "Calm", 1.1f),
                                              {"enemy", "Calm", 1.9f},
                                              {"enemy", "Alert", 4.0f},
                                              {"hero", "Run", 6.0f},
                                              {"hero", "Crawl", 3.0f}}) {
        Load(graph);
        // The parameter stays at 1 while Calm is carried at both 1.1 and 1.9, so the stride has to
        // follow the real movement for the feet to hold.
        animator->SetFloat("Speed", 1);
        animator->Play(state);
        // The result is dropped: these 100 frames let the gait settle before the measured ones.
        Slip(speed, 100);
        EXPECT_LT(Slip(speed, 300), speed * 0.1f) << graph << " " << state << " at " << speed;
    }
}

TEST_F(HumanoidTest, ACopyMadeInMidStrideMovesLikeTheOriginal)
{
    Load("hero");
    animator->Play("Crawl");
    RunFor(0.5f);
    // The copy is made from bones bent by the crawl and gets no Play of its own, yet after one
    // frame its hand must be where the original's is.
    const Ref<Transform> copy = Instantiate(figure);
    animator->Play("Run");
    RunFrames();
    EXPECT_LT(Distance(copy->Find("**/HandR")->Position(), figure->Find("**/HandR")->Position()), 1e-4f);
}

TEST_F(HumanoidTest, AGuardsStrayTriggersDoNotSpoilHisNextAim)
{
    Load("enemy");
    const auto send = [this](std::initializer_list<std::string_view> triggers) {
        for (const std::string_view trigger : triggers) {
            animator->SetTrigger(trigger);
        }
        RunFor(0.1f);
    };
    // There is no aim to end yet. If these triggers stayed pending, they would cancel the aim
    // asked for next.
    send({"NoAiming", "Go Idle"});
    send({"Aiming"});
    EXPECT_TRUE(animator->IsIn("Aim"));

    // Fire is followed, while the Aiming sent along with it must not draw him back into the aim
    // after NoAiming.
    send({"Fire", "Aiming"});
    EXPECT_TRUE(animator->IsIn("Fire"));
    send({"NoAiming"});
    RunFor(1);
    EXPECT_TRUE(animator->IsIn("Free"));

    send({"Aiming"});
    animator->SetBool("Walking", true);
    Slip(1.5f, 150);
    EXPECT_TRUE(animator->IsIn("Free"));
}

TEST_F(HumanoidTest, TheAimIsOnTargetWhenItsNotificationComes)
{
    Load("enemy");
    animator->SetTrigger("Aiming");
    RunFor(0.5f);
    const Ref<AimSolver> solver = figure->Get<AimSolver>();
    const Ref<Transform> mark = Find<Transform>("Mark");
    float miss = kInfinity;
    // The miss is taken inside the notification, because that is the moment at which listeners
    // rely on the aim.
    solver->EventSolved.Add(
        this, [&] { miss = Angle(solver->Aimed()->Forward(), mark->Position() - solver->Aimed()->Position()); });
    solver->SetEnabled(true);
    for (const Vec3& place : {Vec3(0, 1, 6), Vec3(-3, 0.2f, 1), Vec3(1, 2, 1), Vec3(0, 1, -4)}) {
        mark->SetPosition(place);
        RunFrames(2);
        EXPECT_LT(miss, 0.5f) << place.x << " " << place.z;
        // Above 0.75 the head leans less than about 41 degrees, even for the mark behind the
        // figure.
        EXPECT_GT(Find<Transform>("Head")->Up().y, 0.75f);
    }

    // The mark is now square to the right, about 90 degrees off the unsolved aim, so half the
    // weight leaves a miss of about 45.
    mark->SetPosition({50, 1, 0});
    solver->SetWeight(0.5f);
    RunFrames(20);
    EXPECT_NEAR(miss, 45, 2);
}

TEST_F(HumanoidTest, AConstraintHoldsAgainstItsParentAndOutlivesItsSource)
{
    Load("enemy");
    const Ref<Transform> crown = Find<Transform>("Crown");
    Find<Transform>("Mark")->SetEuler({0, 30, 0});
    crown->GetObject().Add<RotationConstraint>()->SetSource(Find<Transform>("Mark"));
    // The body turns beneath the crown, which must keep the source's 30 degrees in the world. Once
    // the source is destroyed, the crown is let go and turns with the body again.
    animator->SetTrigger("Rotate L");
    RunFor(1);
    EXPECT_LT(Angle(crown->Rotation(), FromEuler(0, 30, 0)), 0.1f);

    Destroy(Find("Mark"));
    RunFor(1);
    EXPECT_GT(Angle(crown->Rotation(), FromEuler(0, 30, 0)), 10);
}

}  // namespace
}  // namespace nightjar
