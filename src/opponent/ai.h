// The AI: one decision after each return to idle, and the states that carry it out.
#pragma once

#include "opponent/opponent_fighter.h"

namespace skyclash {

inline constexpr int framesOfThought = 10;

/// Picks the next move by the distance and by its ki, whatever state the fighter is in.
void decide(OpponentFighter& self);

extern const Routine<OpponentFighter> IAState_Normal, IAState_Move, IAState_Shoot;

}  // namespace skyclash
