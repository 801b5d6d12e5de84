// The states that every opponent shares, apart from the AI's and the keyboard's.
#pragma once

#include "fight/fighter/shared_states.h"

namespace skyclash {

extern const Routine<Fighter> EnemyState_BlockDamage, EnemyState_Clash, EnemyState_Dead, EnemyState_Win;
extern const SpecialHold EnemyState_Special1Hold, EnemyState_Special2Hold;
extern const Reaction EnemyState_Damage, EnemyState_Damage1, EnemyState_Damage2, EnemyState_Damage2Special,
    EnemyState_Damage3, EnemyState_Damage3Special;

extern const SideStates opponentStates;

}  // namespace skyclash
