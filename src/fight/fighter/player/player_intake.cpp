// Player one's intake table. The tournament counts life by fixed amounts of its own.
#include "fight/fighter/player/player_intake.h"

#include "fight/combat/bullet.h"
#include "fight/combat/hitbox.h"
#include "fight/combat/projectile_types.h"
#include "fight/fighter/player/player_states.h"

namespace skyclash {
namespace {

constexpr double lostClashPercent = 32;
constexpr Toll softened{.ofRecord = 1 / 1.5};

void onContact(Fighter& self, Contact contact) {
    for (const Sound& sound : player1ChargeSounds) self.game.ports.audio.stop(sound);
    if (contact == Contact::Beam || contact == Contact::Blast) self.clash = self.foe().clash = false;
}

using enum Contact;
using enum Credit;

}  // namespace

// clang-format off
const Intake playerIntake{{
    // Each rule has a line for a hit and a line for a block.
    //   life       tournament ki, foe's   stun  reaction                   sound              credit
    {objBullet3, Bullet,
        {recorded,  flat(0.8), {2,   0},   {10}, &PlayerState_Hurt,         &soundKiExplotion},
        {softened,  flat(0.3), {1,   0},   {10}}},
    {objBullet4, Bullet,
        {recorded,  flat(0.8), {2,   0},   {10}, &PlayerState_Hurt,         &soundKiExplotion},
        {softened,  flat(0.3), {1,   0},   {10}}},
    {objHitbox1, Melee,
        {recorded,  flat(2),   {5,   2.5}, {12}, &PlayerState_Hurt,         &soundHit1,        Ground},
        {softened,  flat(0.8), {2,   1},   {10}}},
    {objHitbox1Special, Melee,
        {flat(2),   flat(2),   {5,   2.5}, {20}, &PlayerState_Hurt,         &soundHit1,        Ground},
        {flat(0.8), flat(0.8), {2,   1},   {10}}},
    {objPlayer2Hitbox2, Melee,
        {recorded,  flat(1.1), {4,   2},   {10}, &PlayerState_Hurt2,        &soundHit2,        Ground},
        {softened,  flat(0.5), {2,   1},   {20}}},
    {objPlayer2Hitbox2Special, Melee,
        {flat(1.1), flat(1.1), {4,   2},   {24}, &PlayerState_Hurt2Special, &soundHit2,        Ground},
        {flat(0.5), flat(0.5), {2,   1},   {20}}},
    {objPlayer2Hitbox3, Melee,
        {recorded,  flat(1.5), {6,   3},   {18}, &PlayerState_Hurt3,        &soundHit3,        Ground},
        {softened,  flat(0.8), {3,   1.5}, {10}}},
    {objPlayer2Hitbox4, Melee,
        {recorded,  flat(1.5), {6,   3},   {18}, &PlayerState_Hurt4,        &soundHit4,        Ground},
        {softened,  flat(0.8), {3,   1.5}, {10}}},
    {objPlayer2Hitbox4Special, Melee,
        {flat(1.5), flat(1.5), {6,   3},   {36}, &PlayerState_Hurt3Special, &soundHit4},
        {flat(0.8), flat(0.8), {3,   1.5}, {10}}},
    // The ball comes before the projectiles, so that it is the ball that decides a clash.
    {objClash, ClashBall,
        {recorded,  recorded,  {20,  0},   {10}, &PlayerState_Hurt2,        nullptr}},
    {objSpecial2_Parent, Beam,
        {recorded,  flat(1.6), {2.5, 0},   {14}, &PlayerState_Hurt,         &soundHit1},
        {softened,  flat(0.6), {1,   0},   {10}}},
    {objSpecial2_Parent, Blast,
        {recorded,  flat(20),  {20,  0},   {10}, &PlayerState_Hurt2,        &soundHit2},
        {softened,  flat(5),   {13,  0},   {10}}},
}, lostClashPercent, onContact};
// clang-format on

}  // namespace skyclash
