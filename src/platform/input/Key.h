#pragma once

#include <optional>
#include <string_view>

namespace tb {

// clang-format off
/// Keys by their place on the keyboard, and the mouse buttons.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadEnter,
    Space, Escape, Return, Backspace, Delete, Tab, Period, Comma, Minus,
    Left, Right, Up, Down, Home, End, LeftShift, RightShift, LeftCtrl, LeftAlt,
    Mouse1, Mouse2, Mouse3, // left, right, middle
    Count
};
// clang-format on

/// "W", "1", "Space", "Left Shift", "Keypad Enter", "Mouse1".
std::string_view KeyName(Key key);
/// Ignores case and blanks.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace tb
