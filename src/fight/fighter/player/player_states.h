// The states that every fighter on player one's side shares.
#pragma once

#include "fight/fighter/player/player_fighter.h"
#include "fight/fighter/shared_states.h"

namespace skyclash {

// Declares player one's states as shared constants. A fighter enters one by pointing `state` at
// it, so a state is known by its address, and `playerStates` hands the common ones to code that
// serves both sides.
extern const Routine<PlayerFighter> PlayerState_Normal, PlayerState_Block, PlayerState_Shoot,
    PlayerState_Clash;
extern const Routine<Fighter> PlayerState_BlockDamage, PlayerState_Dead, PlayerState_Win,
    PlayerState_Entrance, PlayerState_Teleport;
extern const SpecialHold PlayerState_Special1Hold, PlayerState_Special2Hold;
extern const Reaction PlayerState_Hurt, PlayerState_Hurt2, PlayerState_Hurt2Special, PlayerState_Hurt3,
    PlayerState_Hurt3Special, PlayerState_Hurt4;

extern const SideStates playerStates;

}  // namespace skyclash
