#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <variant>

namespace nightjar {

enum class PointerAction { Down, Move, Up };

struct FingerEvent {
    PointerAction action = PointerAction::Down;
    Vec2 position;
    std::int64_t finger = 0;  ///< whatever number the device tells its fingers apart by
};

/// The mouse and its left button.
struct MouseEvent {
    PointerAction action = PointerAction::Down;
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

/// The game has lost its input: whatever is held will never report its release.
struct InterruptEvent {};

using InputEvent = std::variant<FingerEvent, MouseEvent, KeyEvent, InterruptEvent>;

}  // namespace nightjar
