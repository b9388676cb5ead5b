#pragma once

#include "engine/base/list.h"
#include "engine/input/touch.h"

#include <optional>

namespace nightjar::inline Zantric {

/// Builds a touch of the game's own making. Everything starts as zero.
class TouchCreator {
public:
    void SetFingerId(int fingerId) { touch.fingerId = fingerId; }
    void SetPhase(TouchPhase phase) { touch.phase = phase; }
    void SetDeltaPosition(Vec2 delta) { touch.delta = delta; }
    void SetPosition(Vec2 position) { touch.position = position; }
    Vec2 Position() const { return touch.position; }

    Touch Create() const { return touch; }

private:
    Touch touch;
};

/// The game's one source of touches.
class InputHelper {
public:
    /// The fingers on the screen. With none, the left mouse button is finger 0: it begins, then moves in every frame
    /// that it is held, and ends. All callers in a frame get the same answer.
    static List<Touch> GetTouches();

private:
    /// The finger that the mouse stands for, kept from its press to its release; none while the button is up.
    static inline std::optional<TouchCreator> lastFakeTouch;
};

}  // namespace nightjar::inline Zantric
