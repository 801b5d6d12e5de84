// What player one's attacks do to the opponent.
#pragma once

#include "fight/combat/intake.h"

namespace skyclash {

extern const Intake opponentIntake;

}  // namespace skyclash
