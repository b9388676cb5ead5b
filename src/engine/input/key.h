#pragma once

namespace nightjar {

// clang-format off
enum class Key {
    None,
    Back,  ///< a phone's back key, or Escape
    Space, Enter, Tab, Backspace,
    Left, Right, Up, Down,
    LeftShift, RightShift,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;

}  // namespace nightjar
