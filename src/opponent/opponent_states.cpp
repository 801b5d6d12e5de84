// The opponent's names for the shared states, and the table of its reactions.
#include "opponent/opponent_states.h"

#include "fight/fighter/beam_clash.h"
#include "opponent/ai.h"
#include "opponent/keyboard_states.h"

namespace skyclash {

const Routine<Fighter> EnemyState_BlockDamage{"EnemyState_BlockDamage", runBlockStun};
const Routine<Fighter> EnemyState_Clash{"EnemyState_Clash", pushBackInClash};
const Routine<Fighter> EnemyState_Dead{"EnemyState_Dead", runDead};
const Routine<Fighter> EnemyState_Win{"EnemyState_Win", runWin};
const SpecialHold EnemyState_Special1Hold{"EnemyState_Special1Hold", Slot::First};
const SpecialHold EnemyState_Special2Hold{"EnemyState_Special2Hold", Slot::Second};

namespace {
using enum Reaction::Motion;
}

// A hit can land while a strike is closing in by the built-in motion, which nothing else would stop: every
// reaction ends it, or the opponent would glide on through player one as it reels.
// clang-format off
//                                                                    pose          away  down  motion        bounces into         stops approach
const Reaction EnemyState_Damage        {{"EnemyState_Damage",         Pose::Hurt1, {0.3,  0}, Steady,       nullptr,             true}};
const Reaction EnemyState_Damage1       {{"EnemyState_Damage1",        Pose::Hurt2, {2,    4}, Steady,       &EnemyState_Damage3, true}};
const Reaction EnemyState_Damage2       {{"EnemyState_Damage2",        Pose::Hurt3, {2.4,  0}, Accelerating, nullptr,             true}};
const Reaction EnemyState_Damage2Special{{"EnemyState_Damage2Special", Pose::Hurt3, {3,    0}, Accelerating, nullptr,             true}};
const Reaction EnemyState_Damage3       {{"EnemyState_Damage3",        Pose::Hurt4, {2,   -4}, Steady,       nullptr,             true}};
const Reaction EnemyState_Damage3Special{{"EnemyState_Damage3Special", Pose::Hurt4, {4,   -4}, Steady,       nullptr,             true}};
// clang-format on

const SideStates opponentStates{
    .normal = &IAState_Normal,
    .steered = &EnemyState_Normal,
    .block = &EnemyState_Block,
    .blockDamage = &EnemyState_BlockDamage,
    .special1Hold = &EnemyState_Special1Hold,
    .special2Hold = &EnemyState_Special2Hold,
    .clash = &EnemyState_Clash,
    .dead = &EnemyState_Dead,
    .win = &EnemyState_Win,
};

}  // namespace skyclash
