/*
 * Runs transform tweens through the engine's own frames, with real parents, time scale and level
 * loads. The fixture holds a box under a parent, so local and world values can differ. The
 * expected values imply that a frame lasts 0.01 seconds: 50 frames are half of a one-second tween.
 */
#include "engine/content/asset.h"
#include "engine/tween/sequence.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace nightjar {

class TransformTweens : public EngineTest {
protected:
    Ref<Transform> parent = Object::Create("Parent")->GetTransform();
    Ref<Transform> box = Object::Create("Box", parent)->GetTransform();
};

TEST_F(TransformTweens, AxesAreIndependentAndRunOnInactiveObjects)
{
    parent->SetPosition({10, 10, 10});
    parent->GetObject().SetActive(false);
    box->TweenLocalX(1, 0.2f);
    box->TweenY(2, 0.1f).SetDelay(0.05f);
    box->TweenScaleY(3, 0.1f);
    RunFor(0.1f);
    // Moves z while the x tween is still running. It survives because each tween writes only its
    // own axis.
    box->Move(kForward);
    RunFor(0.2f);
    EXPECT_THAT(box->Position(), IsAt({11, 2, 11}));
    EXPECT_EQ(box->LocalScale(), Vec3(1, 3, 1));
}

TEST_F(TransformTweens, TurnTheShortWayOrByFullAngles)
{
    // The tween is created before this body sets the pose, which works because a tween reads its
    // start when it begins to play. Killing it keeps it out of the next case.
    const auto halfway = [this](Vec3 from, const Tween& tween) {
        box->SetLocalEuler(from);
        tween.SetEase(Ease::Linear);
        RunFrames(50);
        tween.Kill();
        return box->Rotation();
    };
    // From 350 to 30 the short way is 40 degrees forward, so halfway is 10.
    EXPECT_THAT(halfway({0, 350, 0}, box->TweenRotation(FromEuler(0, 30, 0), 1)), IsTurnedLike(FromEuler(0, 10, 0)));
    EXPECT_THAT(halfway({}, box->TweenFullEuler({0, 540, 0}, 1)), IsTurnedLike(FromEuler(0, 270, 0)));
    // The turn is applied on the right, about the box's own axis, and goes the full 200 degrees
    // although 160 the other way would be shorter.
    EXPECT_THAT(halfway({90, 0, 0}, box->TweenRotateBy({0, -200, 0}, 1)),
                IsTurnedLike(FromEuler(90, 0, 0) * FromEuler(0, -100, 0)));
}

TEST_F(TransformTweens, PathRunsThroughWorldPointsInScaledTime)
{
    // The parent's offset would show if the points were taken as local.
    parent->SetPosition({5, 5, 5});
    Time::SetScale(10);
    box->TweenPath({{0, 0, 0}, {1, 3, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    // At ten times the speed, five frames make half a second.
    RunFrames(5);
    EXPECT_THAT(box->Position(), IsAt({1, 3, 0}));
    RunFrames(6);
    EXPECT_THAT(box->Position(), IsAt({2, 0, 0}));
}

TEST_F(TransformTweens, PunchSwingsBothWaysInAPause)
{
    Time::SetScale(0);
    box->PunchPosition({.reach = {8, 0, 0}, .swingsPerSecond = 4}, 1).SetUnscaled();
    std::vector<float> places;
    for (int i = 0; i < 101; ++i) {
        RunFrames();
        places.push_back(box->Position().x);
    }
    // The extremes 8 and -6 differ because the swings fade.
    EXPECT_NEAR(std::ranges::max(places), 8, 0.1f);
    EXPECT_NEAR(std::ranges::min(places), -6, 0.1f);
    EXPECT_THAT(box->Position(), IsAt({}));
}

TEST_F(TransformTweens, OverlappingShakesEndWhereTheFirstBegan)
{
    box->SetLocalPose({1, 2, 3}, FromEuler(50, 20, 0));
    box->ShakePosition({.strength = 20}, 0.4f);
    box->ShakeRotation({.strength = 5}, 0.4f);
    RunFrames(5);
    EXPECT_NEAR(Distance(box->Position(), Vec3(1, 2, 3)), 20, 1);
    EXPECT_NEAR(Angle(box->Rotation(), FromEuler(50, 20, 0)), 5, 0.5f);
    // Starts while the box is 20 units off. Taking that place as home would leave it displaced at
    // the end.
    box->ShakePosition({.strength = 20}, 0.4f);
    RunFor(0.5f);
    EXPECT_THAT(box->Position(), IsAt({1, 2, 3}));
    EXPECT_THAT(box->Rotation(), IsTurnedLike(FromEuler(50, 20, 0)));
}

TEST_F(TransformTweens, ALoadSparesOnlyWhatOutlivesTheLevel)
{
    std::string calls;
    const Ref<Object> survivor = Object::Create("Survivor");
    survivor->SurviveLoads();
    Asset material;
    float glow = 0;

    survivor->GetTransform().TweenX(1, 0.1f).OnComplete([&] { calls += "survivor"; });
    box->TweenX(1, 0.1f).OnComplete([&] { calls += "box"; });
    Sequence::Create(nullptr).AppendPause(0.1f).AppendCallback([&] { calls += "loose"; });
    TweenValue(
        &material, [&] { return glow; }, [&](float next) { glow = next; }, 1, 0.1f)
        .OnComplete([&] { calls += "material"; });
    // Lets every tween start before the load.
    RunFrames();
    LoadObjects("Floor: {}");
    RunFor(0.2f);
    EXPECT_EQ(calls, "survivor");
    // The tween on an asset still brings its value to 1, but its callback stays silent.
    EXPECT_EQ(glow, 1);
}

}  // namespace nightjar
