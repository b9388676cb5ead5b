#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "support/engine_test.h"

namespace nightjar {

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

/// A test on a screen of the reference size, on which a canvas unit is a pixel and the middle is (540, 960).
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { Screen::SetWindowSize(1080, 1920); }

    /// Loads an overlay canvas with these children, which are indented by eight spaces.
    void LoadCanvas(std::string_view children)
    {
        LoadObjects("\n    Canvas:\n      use: kit/canvas\n      children:" + std::string(children));
    }

    void Finger(PointerAction action, Vec2 position, int finger = 0)
    {
        Input::Push(FingerEvent{action, position, finger});
        RunFrames();
    }

    void Tap(Vec2 position)
    {
        Finger(PointerAction::Down, position);
        Finger(PointerAction::Up, position);
    }
};

}  // namespace nightjar
