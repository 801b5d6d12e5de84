// The pictures that mark a hit or a landing. Each plays once and is gone.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objHit{"objHit"};
inline constexpr ObjectType objGroundHit{"objGroundHit"};
inline constexpr ObjectType objExplosion{"objExplosion"};

void showSpark(Game& game, Vec2 at);
/// For a blast, a sphere or a lost clash.
void showHeavySpark(Game& game, Vec2 at);
void showBulletBurst(Game& game, Vec2 at);
void showGroundHit(Game& game, double x);
void showExplosion(Game& game, Vec2 at);

}  // namespace skyclash
