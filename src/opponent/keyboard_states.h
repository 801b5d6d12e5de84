// The opponent under the second keyboard layout. Unlike the AI it has weight: it falls and jumps.
#pragma once

#include "opponent/opponent_fighter.h"

namespace skyclash {

extern const Routine<OpponentFighter> EnemyState_Normal, EnemyState_Block;
extern const Routine<Fighter> EnemyState_Shoot, EnemyState_Teleport;

}  // namespace skyclash
