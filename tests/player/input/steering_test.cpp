/*
 * Steers the hero with simulated fingers and checks his movement, his facing and the events of the
 * stick. Finger runs frames after each touch it pushes, so those count towards the timings. Most
 * tests begin with Enter, which leaves him standing at kOpenFloor with no finger down.
 */
#include "levels/camera/camera_controller2.h"
#include "player/hero_test.h"
#include "player/input/floating_joystick.h"
#include "player/input/game_input_provider.h"

namespace nightjar {
namespace {

using SteeringTest = HeroTest;

TEST_F(SteeringTest, HeSetsOffAndStopsWithinThreeFrames)
{
    Enter();
    const Vec3 rest = HeroPosition();
    Finger(PointerAction::Down, kThumb);
    Finger(PointerAction::Move, kThumb + Vec2(100, 0));
    // Together with the frame that follows the move, this makes the three frames allowed for
    // setting off; stopping is measured the same way.
    RunFrames(2);
    EXPECT_GT(HeroPosition().x, rest.x);

    RunFor(0.4f);
    EXPECT_NEAR(Hero().Velocity().x, Hero().BaseForwardSpeed(), 0.01f);
    Finger(PointerAction::Up, kThumb);
    RunFrames(2);
    EXPECT_EQ(Hero().Velocity(), Vec3());
    EXPECT_GT(Hero().GetTransform().Forward().x, 0.99f);
}

TEST_F(SteeringTest, HeCoversTheSameGroundInEveryFrame)
{
    Enter();
    Finger(PointerAction::Down, kThumb);
    Finger(PointerAction::Move, kThumb + Vec2(-100, 10));
    RunFor(0.3f);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = HeroPosition();
        RunFrames();
        // Each frame is measured by itself, because an average would hide a hero who stands still
        // in one frame and jumps in the next.
        EXPECT_NEAR(Distance(HeroPosition(), before), Hero().BaseForwardSpeed() * Time::Delta(), 0.002f);
    }
}

TEST_F(SteeringTest, OnlyTheFirstFingerSteersAndUpIsWhereTheCameraLooks)
{
    Enter();
    // With the camera turned by 90, pushing the stick up must send him along the world's x axis.
    // The second finger, dragged elsewhere, must not bend that course.
    CameraController2::Instance()->angX = 90;
    Finger(PointerAction::Down, kThumb);
    Finger(PointerAction::Move, kThumb + Vec2(0, 100));
    Finger(PointerAction::Down, {100, 500}, 1);
    Finger(PointerAction::Move, {10, 400}, 1);
    RunFor(0.3f);
    EXPECT_GT(Normalized(Hero().Velocity()).x, 0.99f);
}

TEST_F(SteeringTest, APushDiesAway)
{
    Enter();
    Hero().SetPushVelocity({7, 0, 0});
    PlayFor(0.5f);
    // At a steady 7 he would cover 3.5 in half a second; the decay leaves 0.77.
    EXPECT_NEAR(HeroPosition().x - kOpenFloor.x, 0.77f, 0.02f);
    EXPECT_EQ(Hero().PushVelocity(), Vec3());
}

TEST_F(SteeringTest, AStickTouchedTooEarlyAppearsOnceItMay)
{
    // Arrive would wait for the elevator, and the touch has to come before that ride is over.
    playtest::EnterLevel("levels/hero_yard");
    RunFrames(5);
    const Ref<FloatingJoystick> stick = FloatingJoystick::Instance();
    int appearances = 0;
    stick->AddAppearListener(this, [&] { ++appearances; });
    Finger(PointerAction::Down, kThumb);
    RunFrames(5);
    EXPECT_EQ(appearances, 0);
    EXPECT_FALSE(Hero().IsEnabled());

    RunFor(3);
    EXPECT_EQ(appearances, 1);
    EXPECT_TRUE(Hero().IsEnabled());
    stick->Appear(true);
    stick->AddAppearListener(this, [&] { appearances += 10; });
    // The total of 11 shows two things: Appear on a stick already shown does not notify the first
    // listener again, and a listener added late is called at once.
    EXPECT_EQ(appearances, 11);
}

TEST_F(SteeringTest, TheProviderTellsWhenTheStickLeavesItsRestAndReturns)
{
    Enter();
    std::string heard;
    GameInputProvider::Instance()->EventInputMoveBegin.Add(this, [&] { heard += "begin "; });
    GameInputProvider::Instance()->EventInputMoveEnd.Add(this, [&] { heard += "end"; });
    Finger(PointerAction::Down, kThumb);
    Finger(PointerAction::Move, kThumb + Vec2(100, 0));
    RunFor(0.3f);
    // The stick has been held for 0.3 seconds, but the beginning is told once, not in every frame.
    EXPECT_EQ(heard, "begin ");
    Finger(PointerAction::Up, kThumb);
    RunFor(0.3f);
    EXPECT_EQ(heard, "begin end");
}

}  // namespace
}  // namespace nightjar
