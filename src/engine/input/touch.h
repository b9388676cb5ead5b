#pragma once

#include "engine/math/vector.h"

namespace nightjar {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels of the game's picture, from its bottom left corner.
struct Touch {
    int fingerId = 0;  ///< the lowest number that was free when the finger went down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace nightjar
