// The opponent's intake table. Its block takes only a chip, but a heavy blow breaks through a block-stun.
#include "opponent/opponent_intake.h"

#include "fight/combat/bullet.h"
#include "fight/combat/hitbox.h"
#include "fight/combat/projectile_types.h"
#include "fight/fight_mode.h"
#include "opponent/opponent_states.h"

namespace skyclash {
namespace {

constexpr double lostClashPercent = 35;

// Blocked or not, any contact ends a cinematic.
void onContact(Fighter& self, Contact /*contact*/) {
    setFightMode(self.room(), FightMode::Running);
}

using enum Contact;
using enum Credit;

}  // namespace

// clang-format off
const Intake opponentIntake{{
    // Each rule has a line for a hit and a line for a block. The opponent has no tournament life.
    //   life           ki, foe's   stun, AI's  hit: reaction, sound, credit; block: life and stun while in block-stun
    {objBullet1, Bullet,
        {recorded,  {}, {2,   0},   {8,  10},   &EnemyState_Damage,         &soundKiExplotion},
        {chip(0.8), {}, {1,   0},   {10, 15},   recorded, Recovery{5, 15}}},
    {objBullet2, Bullet,
        {recorded,  {}, {2,   0},   {8,  10},   &EnemyState_Damage,         &soundKiExplotion},
        {chip(0.8), {}, {1,   0},   {10, 15},   recorded}},
    {objHitbox, Melee,
        {recorded,  {}, {5,   0},   {6,  22},   &EnemyState_Damage,         &soundHit1, GroundAndAir},
        {chip(0.8), {}, {2,   0},   {10, 13}}},
    {objHitboxSpecial, Melee,
        {recorded,  {}, {5,   2.5}, {15, 35},   &EnemyState_Damage,         &soundHit1, GroundAndAir},
        {flat(0.8), {}, {2,   1},   {10, 25}}},
    {objHitbox2, Melee,
        {recorded,  {}, {4,   0},   {5,  13},   &EnemyState_Damage2,        &soundHit3, GroundAndAir},
        {chip(0.5), {}, {2,   0},   {10, 15}}},
    {objHitbox2Special, Melee,
        {flat(1.1), {}, {4,   2},   {9,  20},   &EnemyState_Damage2Special, &soundHit3, Ground},
        {flat(0.5), {}, {2,   1},   {10, 25}}},
    {objHitbox3, Melee,
        {recorded,  {}, {6,   0},   {15, 20},   &EnemyState_Damage1,        &soundHit2, GroundAndAir},
        {chip(1),   {}, {3,   0},   {10, 28},   recorded, Recovery{10, 18}}},
    {objHitbox4, Melee,
        {recorded,  {}, {6,   0},   {15, 20},   &EnemyState_Damage3,        &soundHit4, GroundAndAir},
        {chip(1),   {}, {3,   0},   {10, 18},   recorded}},
    {objHitbox4Special, Melee,
        {flat(1.5), {}, {6,   3},   {40, 45},   &EnemyState_Damage3Special, &soundHit4, GroundAndAir},
        {flat(0.6), {}, {3,   1.5}, {10, 15}}},
    // The ball comes before the projectiles, so that it is the ball that decides a clash.
    {objClash, ClashBall,
        {recorded,  {}, {20,  0},   {10},       &EnemyState_Damage2,        &soundHit2}},
    {objSpecial_Parent, Beam,
        {recorded,  {}, {2.5, 0},   {20},       &EnemyState_Damage,         &soundHit1},
        {flat(0.6), {}, {1,   0},   {10}}},
    {objSpecial_Parent, Blast,
        {recorded,  {}, {20,  0},   {10},       &EnemyState_Damage2,        &soundHit2},
        {flat(5),   {}, {13,  0},   {10}}},
}, lostClashPercent, onContact};
// clang-format on

}  // namespace skyclash
