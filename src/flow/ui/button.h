// The menus' buttons. Each is an object type of its own, and a row that says what it does.
#pragma once

#include <span>

#include "common/game.h"

namespace skyclash {

/// What the left mouse button must do over a button.
enum class Trigger { Press, Hold, Release };

/// Rows are constants: an instance refers to its row, and is of the row's type.
struct ButtonRow {
    ObjectType type;
    std::string_view picture;  ///< Frame 0 is the button at rest, frame 1 the button under the mouse.
    Vec2 at;
    Trigger trigger;
    void (*act)(Game&);
    bool (*hasEffect)(const Game&) = nullptr;  ///< The button looks dim while this fails.
    bool (*isPresent)(const Game&) = nullptr;  ///< The button destroys itself when this fails.
};

void placeButton(Game& game, const ButtonRow& row);
void placeButtons(Game& game, std::span<const ButtonRow> rows);

}  // namespace skyclash
