// Moving a fighter against the walls and against its foe.
#pragma once

#include "common/fighter.h"

namespace skyclash {

/// Teleports and the built-in motion test no walls. This takes a fighter back out by the shortest way.
void leaveWalls(Fighter& fighter);

/// Whether the fighter's box, were it moved by `offset`, would overlap a wall.
bool meetsWall(const Fighter& fighter, Vec2 offset);
bool meetsFoe(const Fighter& fighter, Vec2 offset);

bool standsOnGround(const Fighter& fighter);

/// Stops 5 pixels short of a wall that this frame's `xspeed` would run into, without moving on.
void stopSidewaysAtWalls(Fighter& fighter);
/// Moves by `xspeed`, or stops 5 pixels short of a wall or the foe. True when it was the foe.
bool moveSideways(Fighter& fighter);

/// Each closes the gap and zeroes `yspeed`, if this frame's fall or rise would run into the thing.
bool stopVerticallyAtFoe(Fighter& fighter);
void stopVerticallyAtWalls(Fighter& fighter);

}  // namespace skyclash
