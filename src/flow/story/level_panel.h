// The level panel: it shows the level `global.stage` and starts it when clicked.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objStages{"objStages"};

/// The current room must be a saga room.
void placeLevelPanel(Game& game, Vec2 at);

}  // namespace skyclash
