// The versus mode, and the select screen that the tournament's select room shares with it.
#pragma once

#include "common/game.h"

namespace skyclash {

/// Draws the music and goes to the select screen.
void startVersus(Game& game);

void buildVersusSelect(Game& game);
/// A pick here starts a tournament run in the chosen arena. No menu leads to this room.
void buildTournamentSelect(Game& game);
void buildVersusFight(Game& game);

}  // namespace skyclash
