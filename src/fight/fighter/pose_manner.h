// How each pose is played, whoever's picture shows it: its speed, and whether it turns to the foe.
#pragma once

#include "common/fighter.h"

namespace skyclash {

/// Sets the fighter's animation speed and mirroring by its pose and its side.
void applyPoseManner(Fighter& fighter);

}  // namespace skyclash
