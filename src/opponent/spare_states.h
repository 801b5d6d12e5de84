// Opponent states that no slot holds and no table names. They are ready for a character that wants them.
#pragma once

#include "fight/fighter/shared_states.h"
#include "fight/fighter/special_move.h"

namespace skyclash {

extern const Reaction IAState_Damage, IAState_Damage1, IAState_Damage2, IAState_Damage2Special,
    IAState_Damage3, IAState_Damage3Special;
extern const Routine<Fighter> IAState_Block;

extern const SpecialMove IAState_Fighter1Form0Special1, IAState_Fighter1Form1Special1;
/// Jumps above player one and hurls a sphere down.
extern const State& IAState_Fighter1Form0Special2;
/// A rush of three blows and, if the last one launches player one, a beam after it.
/// It needs a wind-up picture of at least 14 frames.
extern const State& IAState_Fighter1Form1Special2;

}  // namespace skyclash
