// The two sides of a beam clash: player one pushes by mashing, and the opponent whenever it does not.
#pragma once

#include "fight/fighter/player/player_fighter.h"

namespace skyclash {

void pushInClash(PlayerFighter& self);
void pushBackInClash(Fighter& self);

}  // namespace skyclash
