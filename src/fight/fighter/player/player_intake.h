// What the opponent's attacks do to player one.
#pragma once

#include "fight/combat/intake.h"

namespace skyclash {

extern const Intake playerIntake;

}  // namespace skyclash
