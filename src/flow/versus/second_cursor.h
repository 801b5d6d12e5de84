// The second cursor, with which a gamepad or the Enter key picks the opponent under the mouse.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objSelect2{"objSelect2"};

/// Call it after the picker is placed, so that the picker hears each click first.
void placeSecondCursor(Game& game);

}  // namespace skyclash
