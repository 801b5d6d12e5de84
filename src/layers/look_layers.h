// The hair and clothes that are drawn over the two default fighters.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objHair1{"objHair1"};
inline constexpr ObjectType objRopa1{"objRopa1"};
inline constexpr ObjectType objHair2{"objHair2"};
inline constexpr ObjectType objRopa2{"objRopa2"};

/// Places all four layers. Call it after the fighters are made, so that the layers update after them.
void placeLookLayers(Game& game);

}  // namespace skyclash
