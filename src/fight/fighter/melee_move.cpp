// The steps of a melee move.
#include "fight/fighter/melee_move.h"

namespace skyclash {
namespace {

constexpr double meleePercent = 4;
constexpr int pinsUntilFrame = 2;

Pose poseOf(Hit hit) {
    return static_cast<Pose>(static_cast<int>(Pose::Ground1) + static_cast<int>(hit));
}

}  // namespace

void MeleeMove::run(Fighter& self) const {
    stop(self);
    self.setTimer(Timer::ComboWindow, comboWindow());
    const bool entering = self.enterPose(poseOf(position()));
    // Player one may press in a pose that kept the way it faced before the foe crossed over. The
    // opponent's strikes go the way it last turned.
    if (entering && self.side == Side::Player1) self.turnToFoe();
    if (entering && teleports()) teleport(self);
    if (entering && !(teleports() && row_.landing.keepsFacing)) self.faceFoe();
    if (teleports() && !self.reachedFrame(pinsUntilFrame)) self.foe().standStill();
    strike(self);
    keepChain(self, entering);
    closeIn(self);
    if (self.reachedFrame(row_.endFrame)) self.enter(finish(self));
}

const State* MeleeMove::followUp(const Fighter& self) const {
    switch (position()) {
        case Hit::Ground1: return self.moves.attack2;
        case Hit::Ground2: return self.moves.attack3;
        case Hit::Ground3: return self.moves.attack4;
        case Hit::Ground4: return self.moves.attack5;
        case Hit::Air1: return self.moves.airattack2;
        case Hit::Air2: return self.moves.airattack3;
        default: return nullptr;
    }
}

void MeleeMove::stop(Fighter& self) const {
    self.standStill();
    if (approach_.carriesOn) return;
    if (position() == Hit::Down) {
        self.setVelocity({0, self.velocity().y});
    } else {
        self.speed = 0;
    }
}

// It lands on the side that its picture was last turned from, whatever walls stand there.
void MeleeMove::teleport(Fighter& self) const {
    const Landing& landing = row_.landing;
    self.game.play(soundTeleport);
    self.position = self.foe().position + Vec2{landing.beside, landing.belowOnTheRight} * self.scale.x;
    self.position.y -= landing.above;
}

// The down attack writes no record: it deals whatever the side's last move did.
void MeleeMove::strike(Fighter& self) const {
    const bool struck = self.atFrame(row_.strikeFrame) && release(self, row_.hitbox) != nullptr;
    if ((struck && position() != Hit::Down) || row_.recordsEveryFrame) self.recordDamage(meleePercent);
}

void MeleeMove::closeIn(Fighter& self) const {
    if (position() == Hit::Down) {
        self.xspeed = approach_.speed * self.facingDirection();
    } else if (above(self.gapToFoe(), approach_.stopsAt)) {
        self.moveToward(self.foe().position, approach_.speed);
    }
}

}  // namespace skyclash
