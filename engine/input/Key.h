#pragma once

#include <cstdint>

namespace Engine {

// Keys by their place on the keyboard, named as on a US layout: a game binds
// positions (WASD stays under the left hand on any layout); typed characters
// arrive as text instead.
// clang-format off
enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Up, Down, Left, Right,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Comma, Period, Slash, Backslash, Grave,
    Count
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Count);

enum class MouseButton : std::uint8_t { Left, Middle, Right, X1, X2, Count };

constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Count);

} // namespace Engine
