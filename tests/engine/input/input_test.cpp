/*
 * Pushes finger, mouse, key and interrupt events into Input and checks what each frame makes of
 * them. Events wait until BeginFrame, which the fixture calls on its own Input object, while
 * pushing and asking go through static functions. NextFrame therefore has to run between pushing
 * events and asking about them, and it also spells out the pointers, so that one string checks id,
 * phase, position and movement together.
 */
#include "engine/input/input.h"

#include "engine/base/enum_names.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace nightjar {
namespace {

using enum PointerAction;

class InputTest : public testing::Test {
protected:
    /// Runs a frame and spells out its pointers.
    std::string NextFrame()
    {
        input.BeginFrame();
        std::string text;
        for (const Touch& touch : Input::Pointers()) {
            text += fmt::format("[{} {} {},{} by {},{}]", touch.fingerId, NameOf(touch.phase), touch.position.x,
                                touch.position.y, touch.delta.x, touch.delta.y);
        }
        return text;
    }

    Input input;
};

TEST_F(InputTest, EachPhaseLastsOneFrameAndMovesAddUp)
{
    Input::Push(FingerEvent{Down, {10, 20}});
    EXPECT_EQ(NextFrame(), "[0 Began 10,20 by 0,0]");
    EXPECT_EQ(NextFrame(), "[0 Stationary 10,20 by 0,0]");
    Input::Push(FingerEvent{Move, {12, 20}});
    Input::Push(FingerEvent{Move, {15, 24}});
    // The movement counts from the last frame, not from the last event: 15 - 10 and 24 - 20 give
    // 5,4.
    EXPECT_EQ(NextFrame(), "[0 Moved 15,24 by 5,4]");
    Input::Push(FingerEvent{Up, {16, 24}});
    EXPECT_EQ(NextFrame(), "[0 Ended 16,24 by 1,0]");
    EXPECT_EQ(NextFrame(), "");
    EXPECT_FALSE(Input::MouseHeld());
}

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhole)
{
    Input::SetMultiTouch(false);
    for (const int finger : {7, 8}) {
        Input::Push(FingerEvent{Down, {finger, 0}, finger});
        Input::Push(FingerEvent{Up, {finger, 0}, finger});
    }
    // With multi-touch off, both fingers take id 0 in turn. Each phase needs a frame of its own,
    // so the four events pushed together are spread over four frames.
    EXPECT_EQ(NextFrame(), "[0 Began 7,0 by 0,0]");
    EXPECT_EQ(NextFrame(), "[0 Ended 7,0 by 0,0]");
    EXPECT_EQ(NextFrame(), "[0 Began 8,0 by 0,0]");
    EXPECT_EQ(NextFrame(), "[0 Ended 8,0 by 0,0]");
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch)
{
    Input::Push(FingerEvent{Down, {1, 1}, 50});
    Input::Push(FingerEvent{Down, {2, 2}, 60});
    EXPECT_EQ(NextFrame(), "[0 Began 1,1 by 0,0][1 Began 2,2 by 0,0]");
    Input::Push(FingerEvent{Up, {1, 1}, 50});
    NextFrame();

    Input::SetMultiTouch(false);
    Input::Push(FingerEvent{Down, {3, 3}, 70});
    Input::Push(FingerEvent{Up, {2, 2}, 60});
    // Finger 60 keeps the id 1 that it began with, though finger 50 is gone and multi-touch is now
    // off. Finger 70 came down while 60 was still held, so it is left out, and its later move does
    // not bring it in.
    EXPECT_EQ(NextFrame(), "[1 Ended 2,2 by 0,0]");
    Input::Push(FingerEvent{Move, {4, 4}, 70});
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, AQuickClickIsAPointerButNoTouch)
{
    Input::Push(MouseEvent{Move, {1, 1}});
    Input::Push(MouseEvent{Down, {5, 5}});
    Input::Push(MouseEvent{Move, {8, 5}});
    Input::Push(MouseEvent{Up, {9, 5}});
    EXPECT_EQ(NextFrame(), "[-1 Began 5,5 by 0,0]");
    EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld() && !Input::MouseReleased());
    EXPECT_TRUE(Input::Touches().empty());
    // The move and the release are held back until the press has had its frame, then count as one
    // movement: 9 - 5 = 4.
    EXPECT_EQ(NextFrame(), "[-1 Ended 9,5 by 4,0]");
    EXPECT_TRUE(Input::MouseReleased() && !Input::MouseHeld());
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverOftenItRepeats)
{
    Input::Push(KeyEvent{Key::Back, true});
    NextFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    Input::Push(KeyEvent{Key::Back, true});
    NextFrame();
    EXPECT_TRUE(Input::KeyHeld(Key::Back) && !Input::KeyPressed(Key::Back));
    Input::Push(KeyEvent{Key::Back, false});
    Input::Push(KeyEvent{Key::Back, true});
    NextFrame();
    // Released and pressed again between two frames, the key shows its release first and the new
    // press one frame later.
    EXPECT_TRUE(Input::KeyReleased(Key::Back));
    NextFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
}

TEST_F(InputTest, AnInterruptionLetsGoOfEverything)
{
    Input::Push(FingerEvent{Down, {1, 1}});
    Input::Push(MouseEvent{Down, {2, 2}});
    Input::Push(KeyEvent{Key::LeftShift, true});
    Input::Push(InterruptEvent{});
    EXPECT_EQ(NextFrame(), "[0 Began 1,1 by 0,0][-1 Began 2,2 by 0,0]");
    // The presses pushed before the interruption still get their Began frame. Only then are they
    // canceled, where they were.
    EXPECT_EQ(NextFrame(), "[0 Canceled 1,1 by 0,0][-1 Canceled 2,2 by 0,0]");
    EXPECT_FALSE(Input::KeyHeld(Key::LeftShift));
    EXPECT_EQ(NextFrame(), "");
}

}  // namespace
}  // namespace nightjar
