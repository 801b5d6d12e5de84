// The default fighter's tables on player one's side, and the moves that other characters borrow from it.
#pragma once

#include "fight/fighter/character.h"
#include "fight/fighter/player/player_moves.h"
#include "fight/fighter/special_move.h"

namespace skyclash {

extern const PlayerMelee PlayerState_Fighter1Attack, PlayerState_Fighter1Attack2,
    PlayerState_Fighter1AirAttack, PlayerState_Fighter1AirAttack2;

/// Its melee moves and its charge.
MoveSlots defaultPlayerMoves();

/// The pictures of its nine specials, which are the same on both sides.
PictureScheme withDefaultSpecials(PictureScheme scheme);

extern const Character defaultCharacter;

}  // namespace skyclash
