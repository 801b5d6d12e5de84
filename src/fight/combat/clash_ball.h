// The ball of a beam clash and its two side markers. The fighter whom the ball touches has lost.
#pragma once

#include "common/fighter.h"

namespace skyclash {

/// The further apart the fighters stand, the larger the ball.
void placeClashBall(Fighter& player1, Vec2 at);

Instance& placeClashMarker(Fighter& caster, Vec2 at);

}  // namespace skyclash
