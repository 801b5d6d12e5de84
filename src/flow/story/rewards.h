// What a cleared story level pays and unlocks.
#pragma once

#include "common/game.h"

namespace skyclash {

/// Pays for the level `global.stage`, more if this is its first clear, and writes the save file.
void rewardClearedLevel(Game& game);

}  // namespace skyclash
