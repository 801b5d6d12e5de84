// The ki bullets of both sides.
#pragma once

#include "common/fighter.h"

namespace skyclash {

inline constexpr ObjectType objBullet1{"objBullet1"};  ///< Player one's, with the opponent to the right.
inline constexpr ObjectType objBullet2{"objBullet2"};  ///< Player one's, otherwise.
inline constexpr ObjectType objBullet3{"objBullet3"};  ///< The opponent's, with player one to the right.
inline constexpr ObjectType objBullet4{"objBullet4"};  ///< The opponent's, otherwise.

/// What a shot is worth under the damage rule.
inline constexpr double bulletPercent = 5.5;

/// Takes the shooting pose. The first shot of a burst that found the gate closed comes 5 frames later.
void takeAim(Fighter& shooter);

/// Fires at where the foe is now, pays for the shot, and closes `canShoot` for `reload` frames.
Instance& fireBullet(Fighter& shooter, double cost, int reload, double towardFoe = 0);

}  // namespace skyclash
