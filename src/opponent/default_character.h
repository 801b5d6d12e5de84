// The default fighter's tables on the opponent's side, and the moves that other characters borrow from it.
#pragma once

#include "fight/fighter/character.h"
#include "opponent/opponent_moves.h"

namespace skyclash {

extern const OpponentMelee IAState_Fighter1Attack, IAState_Fighter1Attack2, IAState_Fighter1AirAttack,
    IAState_Fighter1AirAttack2;

/// Everything but its specials.
MoveSlots defaultOpponentMoves();

extern const Character defaultOpponent;

}  // namespace skyclash
