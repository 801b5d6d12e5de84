// The decision's odds, the idle, the chase and the burst of shots.
#include "opponent/ai.h"

#include <cmath>

#include "fight/combat/bullet.h"
#include "fight/fight_mode.h"
#include "fight/fighter/shared_states.h"
#include "opponent/opponent_moves.h"

namespace skyclash {
namespace {

constexpr double nearGap = 8;
constexpr double strikingGap = 5;
constexpr double levelWithin = 10;
constexpr double chaseSpeed = 8;
constexpr int framesOfCharge = 30;
constexpr int framesOfShots = 20;

// Percentages of the ki cap.
constexpr double lowKi = 30;
constexpr double kiToAnswer = 40;
constexpr double highKi = 70;
constexpr double fullKi = 100;  // Passed only in the frame after a hit has raised it over the cap.

enum class Plan { Chase, Charge, Shots, Melee, Special1, Special2 };
using enum Plan;

bool hasKiAbove(const Fighter& self, double percent) {
    return above(self.ki, share(self.kiCap(), percent));
}

double foeDepth(const Fighter& self) {
    return self.foe().position.y - self.position.y;
}

bool isLevel(const Fighter& self) {
    return below(std::abs(foeDepth(self)), levelWithin);
}

bool canAnswerSpecial(const Fighter& self) {
    return self.foe().inSpecial() && hasKiAbove(self, kiToAnswer);
}

/// Each entry is as likely as any other.
Plan pick(const Fighter& self, std::initializer_list<Plan> plans) {
    return self.game.random.oneOf(plans);
}

Plan planFromAfar(const Fighter& self) {
    // The named characters hold their answer unless they have a straight shot.
    if (canAnswerSpecial(self) && (self.is(objIABase) || isLevel(self))) return Special1;
    if (!hasKiAbove(self, lowKi)) return self.grounded ? pick(self, {Chase, Charge}) : Chase;
    if (!hasKiAbove(self, fullKi)) return pick(self, {Chase, Chase, Charge, Shots});
    return isLevel(self) ? pick(self, {Chase, Shots, Special1, Special2}) : pick(self, {Chase, Shots});
}

Plan planUpClose(const Fighter& self) {
    if (!hasKiAbove(self, lowKi)) return Melee;
    if (!hasKiAbove(self, highKi)) return self.grounded ? pick(self, {Melee, Melee, Shots}) : Melee;
    return isLevel(self) ? pick(self, {Melee, Melee, Shots, Special2}) : pick(self, {Melee, Melee, Shots});
}

void carryOut(Fighter& self, Plan plan) {
    switch (plan) {
        case Chase: self.enter(&IAState_Move); break;
        case Melee: self.enter(self.grounded ? self.moves.attack : self.moves.airattack); break;
        case Special1: self.enter(self.moves.form0special1); break;
        case Special2: self.enter(self.moves.form0special2); break;
        case Charge:
            self.enter(self.moves.charge);
            self.setTimer(Timer::Stun, framesOfCharge);
            break;
        case Shots:
            self.enter(&IAState_Shoot);
            self.setTimer(Timer::Stun, framesOfShots);
            break;
    }
}

void runIdle(OpponentFighter& self) {
    self.halt();
    const FightMode mode = fightMode(self.room());
    if (mode == FightMode::Intro) makeEntrance(self);
    if (mode != FightMode::Running) return;
    // A state that gave up before it showed its own pose leaves the idle pose, but no decision, behind.
    const bool entering = self.enterPose(self.grounded ? Pose::Idle : Pose::AirIdle);
    if (entering || !self.timerRunning(Timer::Decision)) self.rest();
}

void runChase(OpponentFighter& self) {
    self.halt();
    if (!fightRuns(self.room())) return;
    if (atMost(self.gapToFoe(), strikingGap)) {
        carryOut(self, Melee);
    } else if (canAnswerSpecial(self)) {
        carryOut(self, Special1);
    } else {
        if (above(std::abs(foeDepth(self)), levelWithin)) self.yspeed = chaseSpeed * sign(foeDepth(self));
        self.xspeed = self.foeIsLeft() ? -chaseSpeed : chaseSpeed;
        self.action = self.foeIsLeft() ? Pose::MovingLeft : Pose::MovingRight;
    }
}

void runShots(OpponentFighter& self) {
    Instance* bullet = keepShooting(self);
    if (bullet == nullptr) return;
    bullet->angle = self.angle;
    self.recordDamage(bulletPercent);
}

}  // namespace

void decide(OpponentFighter& self) {
    // Not a slip: every decision takes a fresh seed, which is the game's rule, and every later draw in the
    // room (the coin flips of hits 3 and 4 among them) comes from it. Removing this changes the game. The
    // seeds come from a port, so a test with fixed seeds still plays the same game every time.
    self.game.reseed();
    carryOut(self, above(self.gapToFoe(), nearGap) ? planFromAfar(self) : planUpClose(self));
}

const Routine<OpponentFighter> IAState_Normal{"IAState_Normal", runIdle};
const Routine<OpponentFighter> IAState_Move{"IAState_Move", runChase};
const Routine<OpponentFighter> IAState_Shoot{"IAState_Shoot", runShots};

}  // namespace skyclash
