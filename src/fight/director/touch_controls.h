// The touch panel, whose keys raise the keyboard's own codes, and the icons of the moves on offer.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objGUI{"objGUI"};
inline constexpr ObjectType objSpecial1{"objSpecial1"};
inline constexpr ObjectType objSpecial2{"objSpecial2"};
inline constexpr ObjectType objTransform{"objTransform"};

void placeTouchControls(Game& game);

}  // namespace skyclash
