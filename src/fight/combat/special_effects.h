// What dresses a special move: the backdrop of its cinematic, and the flash while its projectile lives.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objSpecialWall{"objSpecialWall"};
inline constexpr ObjectType objFlash{"objFlash"};
inline constexpr ObjectType objFlash2{"objFlash2"};

/// Stays behind whoever's cinematic is showing, and goes with the close view once the fight runs again.
void showCinematicBackdrop(Game& game, Vec2 at);

/// Pulses until no special projectile of either side is left.
void showPulsingFlash(Game& game);

/// Lasts five frames.
void showBriefFlash(Game& game);

}  // namespace skyclash
