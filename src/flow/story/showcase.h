// The default fighter on show: its figure in the chosen hair and clothes, above its saved stats.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objEsto2{"objEsto2"};
inline constexpr ObjectType objEsto2Hair{"objEsto2Hair"};
inline constexpr ObjectType objEsto2Ropa{"objEsto2Ropa"};

void placeShowcase(Game& game, Vec2 at);

}  // namespace skyclash
