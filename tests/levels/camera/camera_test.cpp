/*
 * Drives the camera rig, its shake and its slow motion in a running level and measures where each
 * settles. A test changes something, lets time pass, then reads a position, the zoom or the time
 * scale, so the run times are part of what is checked.
 */
#include "engine/render/camera.h"
#include "levels/camera/camera_controller2.h"
#include "levels/camera/camera_shake.h"
#include "levels/camera/slow_mo_effect.h"
#include "player/hero_test.h"

namespace nightjar {
namespace {

class CameraRigTest : public HeroTest {
protected:
    void SetUp() override { Enter(); }

    static CameraController2& Rig() { return *CameraController2::Instance(); }
    static float Zoom() { return Rig().armTransform->LocalScale().x; }
};

TEST_F(CameraRigTest, ItFollowsHimAndAtTheExitOnlySideways)
{
    RunFor(2);
    const Vec3 onScreen = Rig().cameraObj->WorldToViewport(HeroPosition());
    EXPECT_NEAR(onScreen.x, 0.5f, 0.01f);
    EXPECT_LT(onScreen.y, 0.45f) << "more is seen ahead than behind";

    const Vec3 before = Rig().GetTransform().Position();
    // From here the hero's step of (2, 0, 1) may move the rig by (2, 0, 0) only; the 1 along z is
    // dropped.
    Rig().StrictToAxisX();
    Hero().GetTransform().Move({2, 0, 1});
    RunFor(2);
    EXPECT_LT(Distance(Rig().GetTransform().Position(), before + kRight * 2.0f), 0.01f);
}

TEST_F(CameraRigTest, ItComesBackFromTheParkedView)
{
    RunFor(2);
    const Transform& eye = Rig().cameraObj->GetTransform();
    const Vec3 following = eye.Position();
    Rig().SetProposalGameplay(1, 1.5f);
    RunFor(2);
    EXPECT_GT(Distance(eye.Position(), following), 5);
    Rig().StartGame();
    RunFor(3);
    EXPECT_LT(Distance(eye.Position(), following), 0.05f);
}

TEST_F(CameraRigTest, AShakeThatCutsAnotherShortStillEndsAtRest)
{
    const Transform& eye = Rig().cameraObj->GetTransform();
    Scenes::Find<CameraShake>()->ShakeCamera(CamerraShakeParamsSO::Type::Boss);
    // Seven frames leave the first shake in mid-swing, so the second starts from a displaced eye.
    // If it took that pose for its rest, it would not end at zero.
    RunFrames(7);
    EXPECT_NE(eye.LocalPosition(), Vec3());
    Scenes::Find<CameraShake>()->ShakeCamera(CamerraShakeParamsSO::Type::Kill);
    RunFor(1);
    EXPECT_EQ(eye.LocalPosition(), Vec3());
    EXPECT_EQ(eye.LocalRotation(), Quat());
}

TEST_F(CameraRigTest, SlowMotionRunsInRealTimeAndNeverLiftsAPause)
{
    const SlowMoAnimSO& preset = *Content::Load<SlowMoAnimSO>("camera/slow_motions/Boss");
    const Ref<SlowMoEffect> effect = Scenes::Find<SlowMoEffect>();
    effect->RunSlowMo(preset.type);
    // Stops 0.05 before the hold ends, where the scale is exactly the target. The next run covers
    // that 0.05 and the way up, and ends 0.05 past it.
    RunFor(preset.timeToScaleDown + preset.timeInSlowMo - 0.05f);
    EXPECT_EQ(Time::Scale(), preset.targetSlowMo);
    EXPECT_LT(Zoom(), 0.9f);
    RunFor(preset.timeToScaleUp + 0.1f);
    EXPECT_EQ(Time::Scale(), 1.1f);

    effect->RunSlowMo(preset.type);
    RunFrames(3);
    // The pause falls while the effect is still at work, which must leave the 0 alone.
    Time::SetScale(0);
    RunFor(3);
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
    RunFor(3);
    EXPECT_NEAR(Zoom(), 1, 0.01f);
}

}  // namespace
}  // namespace nightjar
