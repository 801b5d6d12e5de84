// Reactions, holds, the knock-out and the win, for either side.
#include "fight/fighter/shared_states.h"

#include "common/sounds.h"
#include "fight/combat/impacts.h"
#include "fight/combat/projectile_types.h"
#include "fight/fight_mode.h"
#include "fight/fighter/movement.h"

namespace skyclash {
namespace {

// Carries out the states that work the same for both sides, a frame at a time. They reach their
// side's own states through `self.states`, so nothing here names a player's constant. `enterPose`
// tells whether the pose is new, and steps that must happen once hang on that answer. Several
// states also ask whether the fight is running, and wait or stand still during a cinematic.
// SpecialHold and Transformation set the fight mode themselves and must put it back to Running.
constexpr Pace ceremonyPace = perSecond(12);

constexpr double deadWeight = 3;  // Times the fighter's gravity.
constexpr double deadDrift = 0.1;

constexpr double teleportDistance = 40;
constexpr double teleportElbowRoom = 50;
constexpr double teleportCost = 30;
constexpr int teleportCooldown = 50;

}  // namespace

void makeEntrance(Fighter& self) {
    self.standStill();
    self.enterPose(Pose::Entrance);
    self.playOnce(ceremonyPace);
}

// There is no way out in here: the state lasts until something else changes it.
void runBlockStun(Fighter& self) {
    self.enterPose(Pose::BlockStun);
    self.standStill();
}

// Each new pose starts the end timer over, so a fight ends five seconds after the loser has landed.
void runDead(Fighter& self) {
    self.standDown();
    self.speed = 0;
    if (self.enterPose(self.grounded ? Pose::Dead : Pose::Hurt4)) {
        if (self.grounded) {
            self.game.play(soundDead);
        } else {
            self.form = 0;
        }
        armEndOfFight(self.game);
        self.faceAway();
    }
    self.imageSpeed = ceremonyPace.atFrameRate(self.game.frameRate);
    self.yspeed += deadWeight * self.grav;
    // In the air the drift builds up by 0.1 a frame, so ten frames add 1. On the ground it is
    // dropped at once.
    self.xspeed = self.grounded ? 0 : self.xspeed + deadDrift * self.facingDirection();
}

void runWin(Fighter& self) {
    self.standDown();
    self.halt();
    // Armed on the first frame only. Arming it in every frame would keep starting the timer over.
    if (self.enterPose(Pose::Win)) armEndOfFight(self.game);
    self.playOnce(ceremonyPace);
}

void runTeleport(Fighter& self) {
    self.enterPose(Pose::Teleport);
    if (!fightRuns(self.room())) return;

    self.game.play(soundTeleport);
    const double foeX = self.foe().position.x;
    const double beyond = self.foeIsRight() ? 1 : -1;
    // With the fighter at 200 and the foe at 300, this tries a move of 150, to 350. If that is
    // free the fighter lands at 340, otherwise at 260. The test reaches 10 further than the
    // landing place, which leaves room at the wall.
    const bool walledOff = meetsWall(self, {foeX + beyond * teleportElbowRoom - self.position.x, 0});
    self.position.x = foeX + (walledOff ? -beyond : beyond) * teleportDistance;
    // Neither `ki` nor `canTeleport` is tested here, so that is up to whoever enters the state.
    self.ki -= teleportCost;
    self.canTeleport = false;
    self.setTimer(Timer::Teleport, teleportCooldown);
    self.state = self.states.steered;
}

void Reaction::run(Fighter& self) const {
    // Turned on entry only; the push below takes its direction from this facing.
    if (self.enterPose(row_.pose)) self.faceAway();
    if (row_.stopsApproach) self.speed = 0;

    const bool running = fightRuns(self.room());
    // Standing still first makes the push a constant speed. Accelerating clears only `yspeed`, so
    // `xspeed` adds up. Coasting matches neither branch in a cinematic and keeps both speeds.
    if (row_.motion == Motion::Accelerating) {
        self.yspeed = 0;
    } else if (running || row_.motion == Motion::Steady) {
        self.standStill();
    }
    if (!running) return;

    // The landing frame gets no push; the next state brings its own.
    if (row_.bouncesInto != nullptr && self.grounded) {
        bounce(self);
    } else {
        self.xspeed += row_.push.x * self.facingDirection();
        self.yspeed += row_.push.y;
    }
}

void Reaction::bounce(Fighter& self) const {
    // Player one adds no second ground hit while one exists; the opponent always adds its own.
    if (self.side == Side::Player2 || !self.room().exists(objGroundHit))
        showGroundHit(self.game, self.position.x);
    self.game.play(soundHitToGround);
    self.state = row_.bouncesInto;
}

void SpecialHold::run(Fighter& self) const {
    if (sideways_ == Sideways::Stopped) self.xspeed = 0;
    // Ends the cinematic that SpecialMove began, once, on the first frame of the hold.
    if (self.enterPose(holdPose(slot_))) setFightMode(self.room(), FightMode::Running);
    // A head must exist by the first frame, or the hold ends at once. SpecialMove::launch fires in
    // the same call that sets this state.
    if (hasHead(self, slot_)) return;
    self.room().destroyAll(projectilesOf(self.side).glow);
    self.state = self.states.normal;
}

void Transformation::run(Fighter& self) const {
    self.standStill();
    self.enterPose(Pose::Transform);
    setFightMode(self.room(), cinematicOf(self.side));
    if (!self.reachedFrame(row_.doneAtFrame)) return;

    self.game.playAlways(row_.sound);
    ++self.form;
    // `settle` runs after the count goes up, so it sees the new form. It is called without a null
    // test, so every row needs one.
    row_.settle(self);
    setFightMode(self.room(), FightMode::Running);
    self.state = self.states.normal;
}

}  // namespace skyclash
