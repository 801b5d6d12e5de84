// Player one's flight, block and ki blasts, and the table of its reactions.
#include "fight/fighter/player/player_states.h"

#include "fight/combat/bullet.h"
#include "fight/fight_mode.h"
#include "fight/fighter/beam_clash.h"

namespace skyclash {
namespace {

// Runs player one's states that are plain functions, and names the whole set. The normal state is
// the hub: it reads the controls, steers, and points `state` at a block, charge, shot, special or
// strike. Block and shooting come back to it when their control is released. The flags `canShoot`
// and `canAttack` and the count `combo` carry over from state to state and decide what may start
// next. The constants at the end are what `state` points at, and `playerStates` is how code common
// to both sides finds this side's own.
constexpr double sidewaysBoost = 1.6;
constexpr int burstCooldown = 30;
constexpr int framesBetweenShots = 7;
constexpr double shotCostPercent = 5;

// Speeds are added to, not set, so last frame's must be dealt with first: runNormal calls `halt`
// before it gets here. With a `run_speed` of 5, left takes 8 from `xspeed` and right adds 8, so
// both together cancel out.
void fly(PlayerFighter& self) {
    const Controls& keys = self.controls;
    if (keys.input_left) self.xspeed -= self.run_speed * sidewaysBoost;
    if (keys.input_right) self.xspeed += self.run_speed * sidewaysBoost;
    if (keys.input_up) self.yspeed -= self.run_speed;
    if (keys.input_down) self.yspeed += self.run_speed;
}

// `combo` is the index: 0 gives the opener, 1 attack4 and 2 attack5. Any other value makes `at`
// throw, so the count must be back at 0 after hit 5, which PlayerMelee::finish sees to.
const State* nextInChain(const PlayerFighter& self, const State* opener) {
    return std::array{opener, self.moves.attack4, self.moves.attack5}.at(self.combo);
}

/// The move that this frame's presses ask for, or null. A strike on the ground is left for later.
const State* chosenMove(const PlayerFighter& self) {
    // The order of the tests is the priority: block and charge held together give a block. A
    // control whose condition fails does not end the search, so a special can still start while
    // `canShoot` is false.
    const Controls& keys = self.controls;
    if (keys.input_block) return &PlayerState_Block;
    if (keys.input_charge) return self.moves.charge;
    if (keys.input_ki && self.canShoot) return &PlayerState_Shoot;
    if (keys.input_special1 && self.hasKiFor(Slot::First)) return self.moves.form0special1;
    if (keys.input_special2 && self.hasKiFor(Slot::Second)) return self.moves.form0special2;
    if (keys.input_attack && !self.grounded) return nextInChain(self, self.moves.airattack);
    return nullptr;
}

Pose flightPose(const PlayerFighter& self) {
    // Sideways motion comes first, then the ground. A grounded fighter with no `xspeed` is
    // therefore idle, whatever its `yspeed`.
    if (self.xspeed != 0) return self.xspeed > 0 ? Pose::MovingRight : Pose::MovingLeft;
    if (self.grounded) return Pose::Idle;
    if (self.yspeed != 0) return self.yspeed > 0 ? Pose::Up : Pose::Down;
    return Pose::AirIdle;
}

void obeyControls(PlayerFighter& self) {
    // A frame with attack pressed adds no steering, whether or not a strike comes of it.
    if (!self.controls.input_attack) fly(self);
    if (const State* move = chosenMove(self)) {
        self.state = move;
        if (move != &PlayerState_Shoot) return;
        // Shooting is entered with the flag down, so runShoot holds its fire until it is up again.
        // Tapping the button does not get round the wait, because chosenMove tests the same flag.
        self.canShoot = false;
        self.setTimer(Timer::Reload, burstCooldown);
        return;
    }
    self.action = flightPose(self);
    if (!self.grounded) return;
    self.game.ports.log.write("Grounded");
    // This is the ground strike that chosenMove passed over. The flight pose is already set, so it
    // stays when `canAttack` is shut.
    if (self.controls.input_attack && self.canAttack) self.enter(nextInChain(self, self.moves.attack));
}

void runNormal(PlayerFighter& self) {
    self.halt();
    // PlayerCharge returns here on release without stopping its sounds in that step, so they are
    // cut here.
    for (const Sound& sound : player1ChargeSounds) self.game.ports.audio.stop(sound);
    const FightMode mode = fightMode(self.room());
    if (mode == FightMode::Running) obeyControls(self);
    if (mode == FightMode::Intro) makeEntrance(self);
}

void runBlock(PlayerFighter& self) {
    self.standStill();
    self.enterPose(self.grounded ? Pose::Block : Pose::AirBlock);
    // The release is read only while the fight runs, so a cinematic cannot end the block.
    if (fightRuns(self.room()) && self.blockControl().released) self.state = &PlayerState_Normal;
}

void runShoot(PlayerFighter& self) {
    self.standStill();
    if (!fightRuns(self.room())) return;
    // With a cap of 200 a shot costs 10. At 9 ki the state ends before it aims or fires.
    const double cost = share(self.maxPL, shotCostPercent);
    if (below(self.ki, cost)) {
        self.state = &PlayerState_Normal;
        return;
    }
    // Aiming comes before the shot, as the bullet takes its angle from the fighter.
    takeAim(self);
    if (self.canShoot) {
        fireBullet(self, cost, framesBetweenShots).angle = self.angle;
        self.recordDamage(bulletPercent);
    }
    if (self.control(PadButton::Face4, Key::F).released) self.state = &PlayerState_Normal;
}

void runEntrance(Fighter& self) {
    self.standStill();
    self.action = Pose::Entrance;
}

using enum Reaction::Motion;

}  // namespace

const Routine<PlayerFighter> PlayerState_Normal{"PlayerState_Normal", runNormal};
const Routine<PlayerFighter> PlayerState_Block{"PlayerState_Block", runBlock};
const Routine<PlayerFighter> PlayerState_Shoot{"PlayerState_Shoot", runShoot};
const Routine<PlayerFighter> PlayerState_Clash{"PlayerState_Clash", pushInClash};
const Routine<Fighter> PlayerState_BlockDamage{"PlayerState_BlockDamage", runBlockStun};
const Routine<Fighter> PlayerState_Dead{"PlayerState_Dead", runDead};
const Routine<Fighter> PlayerState_Win{"PlayerState_Win", runWin};
const Routine<Fighter> PlayerState_Entrance{"PlayerState_Entrance", runEntrance};
const Routine<Fighter> PlayerState_Teleport{"PlayerState_Teleport", runTeleport};
const SpecialHold PlayerState_Special1Hold{"PlayerState_Special1Hold", Slot::First};
// Unlike the first hold, this one clears `xspeed` in every frame.
const SpecialHold PlayerState_Special2Hold{"PlayerState_Special2Hold", Slot::Second,
                                           SpecialHold::Sideways::Stopped};

// clang-format off
//                                                                  pose          away  down
const Reaction PlayerState_Hurt        {{"PlayerState_Hurt",         Pose::Hurt1, {0.4,  0}, Coasting}};
// Accelerating adds the push each frame: from rest, `xspeed` grows to 2, 4 and 6 in size over
// three frames. A steady row would stay at 2.
const Reaction PlayerState_Hurt2       {{"PlayerState_Hurt2",        Pose::Hurt2, {2,    0}, Accelerating}};
const Reaction PlayerState_Hurt2Special{{"PlayerState_Hurt2Special", Pose::Hurt2, {1.5,  0}, Accelerating}};
const Reaction PlayerState_Hurt3       {{"PlayerState_Hurt3",        Pose::Hurt3, {1.2, -4}}};
const Reaction PlayerState_Hurt3Special{{"PlayerState_Hurt3Special", Pose::Hurt3, {4.4, -5}}};
// Driven down at 4 a frame until it is grounded, then thrown up again by Hurt3's push of -4.
const Reaction PlayerState_Hurt4       {{"PlayerState_Hurt4",        Pose::Hurt4, {0.8,  4}, Steady, &PlayerState_Hurt3}};
// clang-format on

const SideStates playerStates{
    .normal = &PlayerState_Normal,
    .steered = &PlayerState_Normal,
    .block = &PlayerState_Block,
    .blockDamage = &PlayerState_BlockDamage,
    .special1Hold = &PlayerState_Special1Hold,
    .special2Hold = &PlayerState_Special2Hold,
    .clash = &PlayerState_Clash,
    .dead = &PlayerState_Dead,
    .win = &PlayerState_Win,
};

}  // namespace skyclash
