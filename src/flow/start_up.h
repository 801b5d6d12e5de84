// The start-up: the first room, which shows nothing and is passed again after every restart.
#pragma once

#include "common/game.h"

namespace skyclash {

/// Gives every global its default, loads the save file and goes on to the main menu.
void startUp(Game& game);

}  // namespace skyclash
