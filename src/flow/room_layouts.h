// The sixteen rooms: what stands in each, and its creation code.
#pragma once

#include "common/game.h"

namespace skyclash {

/// The game's `Game::RoomBuilder`.
void buildRoom(Game& game, RoomId room);

}  // namespace skyclash
