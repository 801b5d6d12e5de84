// What the platform tells the game about keys, pointers and gamepads.
#pragma once

#include <cstdint>
#include <variant>

#include "runtime/geometry.h"

namespace skyclash {

/// Letters and digits have their ASCII codes, so any of them can be cast to a key.
enum class Key : std::uint8_t {
    // clang-format off
    Enter = 13, Escape = 27, Up = 38,
    Digit0 = '0', Digit7 = '7', Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 112, F5 = 116,
    // clang-format on
};
inline constexpr int keyCount = 128;

/// The face buttons count from the bottom one: bottom, right, left, top.
enum class PadButton : std::uint8_t { Face1, Face2, Face3, Face4, RightShoulder };
inline constexpr int padButtonCount = 5;
inline constexpr int padSlotCount = 8;

struct KeyEvent {
    Key key;
    bool down;
};

/// The mouse with its left button, or one finger.
struct PointerEvent {
    enum class Phase { Move, Press, Release };
    static constexpr std::int64_t mouse = -1;

    Phase phase;
    Vec2 position;  ///< From (0, 0) at the picture's top left to (1, 1) at its bottom right.
    std::int64_t id = mouse;
};

struct PadConnectionEvent {
    int slot;
    bool connected;
};

struct PadButtonEvent {
    int slot;
    PadButton button;
    bool down;
};

/// The window will not hear of releases any more, so everything counts as let go.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, PadConnectionEvent, PadButtonEvent, FocusLostEvent>;

}  // namespace skyclash
