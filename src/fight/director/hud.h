// The fight's HUD: both fighters' life, ki and power.
#pragma once

#include "common/game.h"

namespace skyclash {

void drawHud(Canvas& gui, const Game& game);

}  // namespace skyclash
