// What each key of the second layout does, in the air and on the ground.
#include "opponent/keyboard_states.h"

#include <cmath>

#include "fight/fight_mode.h"
#include "fight/fighter/movement.h"
#include "opponent/opponent_moves.h"

namespace skyclash {
namespace {

// Turns the second layout's keys into speeds, poses and the next state of the opponent. The
// fighter's update reads the keys, sets grounded and moves the body before it acts, so a speed set
// here shows in the position one update later. In the normal state obeyKeys applies the motion and
// then asks the small choosers in order of priority, and the first move that is not null wins.
// Blocking and shooting have routines of their own.
constexpr double sidewaysBoost = 1.6;
constexpr double kiToTeleport = 30;
// An amount of ki, not a percentage of the cap as in the AI's thresholds.
constexpr double kiToTransform = 100;
constexpr double cornerDistance = 100;
constexpr double slideStep = 0.5;
constexpr double muzzleDistance = 5;

/// A fighter that is about to land on player one slips back the way it came, and out of a corner.
void slideOffFoe(OpponentFighter& self) {
    if (!meetsFoe(self, {0, self.yspeed})) return;
    const Vec2 fall{0, static_cast<double>(sign(self.yspeed))};
    // The fall is only a direction, so with yspeed 3 and a gap of 12 the fighter moves down 12,
    // not 3.
    self.position = self.position + fall * self.gapToFoe();
    // Looks for a wall on the right, then on the left, and slides away from it in half steps until
    // the foe is no longer underneath. If the right wall has already cleared the foe, the left one
    // moves nothing.
    for (const double wallSide : {1, -1}) {
        if (!meetsWall(self, {wallSide * cornerDistance, 0})) continue;
        while (meetsFoe(self, fall)) self.position.x -= wallSide * slideStep;
    }
    // runNormal has already zeroed xspeed, so the way it came has to be read from lastSpeed.
    self.position.x -= self.lastSpeed;
    self.yspeed = 0;
}

void run(OpponentFighter& self) {
    if (self.controls.input_attack) return;
    if (self.controls.input_left) self.xspeed -= sidewaysBoost * self.run_speed;
    if (self.controls.input_right) self.xspeed += sidewaysBoost * self.run_speed;
}

void jump(OpponentFighter& self) {
    self.game.play(soundJump);
    // With grav 0.2 and jump_height 240 this is -sqrt(72), about -8.5, which rises about 180,
    // three quarters of jump_height.
    self.yspeed = -std::sqrt(1.5 * self.grav * self.jump_height);
    --self.jump_current;
}

void land(OpponentFighter& self) {
    // Refills the jumps and compares the old count in one step, so the sound plays only on the
    // frame of landing. With jump_number 1, a spent count of 0 plays it, and the next frame finds
    // 1 and stays silent.
    if (std::exchange(self.jump_current, self.jump_number) != self.jump_number) self.game.play(soundGrounded);
    self.action = Pose::Idle;
    if (self.xspeed != 0) self.action = self.xspeed > 0 ? Pose::MovingRight : Pose::MovingLeft;
}

// Each of these gives the move that the keys ask for, or null.

const State* defence(const OpponentFighter& self) {
    if (self.controls.input_block) return &EnemyState_Block;
    const bool teleports = self.controls.input_teleport && self.canTeleport && atLeast(self.ki, kiToTeleport);
    return teleports ? &EnemyState_Teleport : nullptr;
}

const State* airStrike(const OpponentFighter& self) {
    if (self.grounded || equal(self.yspeed, 0) || !self.controls.input_attack) return nullptr;
    if (self.controls.input_down) return self.moves.attackdown;
    return self.canAttack ? self.moves.airattack : nullptr;
}

const State* transformation(const OpponentFighter& self) {
    const bool ready = self.form < self.formMax && atLeast(self.ki, kiToTransform);
    return self.controls.input_transform && ready ? self.moves.transform : nullptr;
}

const State* special(const OpponentFighter& self, const State* inForm0, const State* inForm1) {
    // From form 2 on there is no special, and the key then gives no move at all.
    if (self.form == 0) return inForm0;
    return self.form == 1 ? inForm1 : nullptr;
}

const State* groundMove(const OpponentFighter& self) {
    const Controls& keys = self.controls;
    const MoveSlots& moves = self.moves;
    if (keys.input_ki && self.canShoot) return &EnemyState_Shoot;
    if (keys.input_attack && self.canAttack) return moves.attack;
    // Reached only while canAttack is off. A combo of 0 falls through to the charge and the
    // specials.
    if (keys.input_attack && self.combo > 0) return self.combo == 1 ? moves.attack4 : moves.attack5;
    if (keys.input_charge) return moves.charge;
    if (keys.input_special1) return special(self, moves.form0special1, moves.form1special1);
    if (keys.input_special2) return special(self, moves.form0special2, moves.form1special2);
    return nullptr;
}

// Defence is asked before the jump, so a block on the same frame does not spend one. Speed and
// position changes made before a move is chosen stay in force.
const State* obeyKeys(OpponentFighter& self) {
    slideOffFoe(self);
    run(self);
    self.yspeed += self.grav;
    if (const State* move = defence(self)) return move;
    if (self.controls.input_jump && self.jump_current > 0) jump(self);
    if (const State* move = airStrike(self)) return move;
    if (const State* move = transformation(self)) return move;

    // Gravity has been added by now, so a fighter standing with yspeed 0 has 0.2 and passes on to
    // the ground moves. On the frame of a jump, grounded is still true and airStrike gives null,
    // so the attack key is answered here.
    if (atMost(self.yspeed, 0)) {
        self.action = Pose::Up;
        return self.controls.input_attack ? self.moves.airattack : nullptr;
    }
    if (!self.grounded) {
        self.action = Pose::Down;
        return nullptr;
    }
    land(self);
    return groundMove(self);
}

void runNormal(OpponentFighter& self) {
    self.xspeed = 0;
    // Runs in every fight mode, so a charge sound cannot outlast the return to this state.
    for (const Sound& sound : player2ChargeSounds) self.game.ports.audio.stop(sound);
    const FightMode mode = fightMode(self.room());
    if (mode == FightMode::Running) {
        const State* next = obeyKeys(self);
        // The teleport is closed off as it is chosen, not only once it has been made.
        if (next == &EnemyState_Teleport) self.canTeleport = false;
        self.enter(next);
    }
    if (mode == FightMode::Intro) makeEntrance(self);
}

void runBlock(OpponentFighter& self) {
    self.xspeed = 0;
    self.yspeed += self.grav;
    if (self.grounded) {
        // In the air at a speed of 1 or less, as at the top of a jump, neither branch runs and the
        // pose stays as it was.
        self.enterPose(Pose::Block);
    } else if (above(std::abs(self.yspeed), 1)) {
        self.enterPose(Pose::AirBlock);
    }
    if (fightRuns(self.room()) && self.blockControl().released) self.state = &EnemyState_Normal;
}

// It writes no damage record: its bullets deal whatever the opponent's last move did.
void runShots(Fighter& self) {
    keepShooting(self, muzzleDistance);
}

}  // namespace

// The fighter's reclaimFromKeyboard compares its state with this object's address to count the
// frames without keys, so a copy of the routine would not be recognised.
const Routine<OpponentFighter> EnemyState_Normal{"EnemyState_Normal", runNormal};
const Routine<OpponentFighter> EnemyState_Block{"EnemyState_Block", runBlock};
const Routine<Fighter> EnemyState_Shoot{"EnemyState_Shoot", runShots};
const Routine<Fighter> EnemyState_Teleport{"EnemyState_Teleport", runTeleport};

}  // namespace skyclash
