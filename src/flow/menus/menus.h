// The rooms that belong to no mode: the main menu, the pause and the credits.
#pragma once

#include "common/game.h"

namespace skyclash {

void buildMainMenu(Game& game);
void buildPauseMenu(Game& game);
void buildCredits(Game& game);

}  // namespace skyclash
