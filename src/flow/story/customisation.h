// The customisation panel: the default fighter's look, stats and specials, and the buttons that step them.
#pragma once

#include "common/game.h"

namespace skyclash {

void placeCustomisation(Game& game);

}  // namespace skyclash
