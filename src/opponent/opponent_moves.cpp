// The opponent's chain rules, its charge and its shots. Its ki gains and costs are plain amounts.
#include "opponent/opponent_moves.h"

#include "fight/combat/auras.h"
#include "fight/combat/bullet.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

constexpr double chargeGain = 1;
constexpr double chargeCeiling = 300;
constexpr double shotCost = 5;
constexpr int framesBetweenShots = 15;

}  // namespace

int OpponentMelee::comboWindow() const {
    return teleports() || position() >= Hit::Air1 ? 20 : 10;
}

void OpponentMelee::keepChain(Fighter& self, bool entering) const {
    if (position() == Hit::Ground1 || position() == Hit::Air1) self.canAttack = false;
    if (entering && teleports()) self.combo = 0;
}

const State* OpponentMelee::finish(Fighter& self) const {
    if (position() == Hit::Ground5) {
        self.speed = 0;  // The keyboard's state knows nothing of the approach, and would glide on with it.
        return self.states.steered;
    }
    return followUp(self) != nullptr && chains(self) ? followUp(self) : self.states.normal;
}

bool OpponentMelee::chains(Fighter& self) const {
    if (position() != Hit::Ground3 && position() != Hit::Ground4)
        return below(self.gapToFoe(), chainsWithin());
    self.game.reseed();  // As every decision does, and for the same reason (see `decide`).
    return self.game.random.between(0, 1) == 1;
}

void OpponentCharge::run(Fighter& self) const {
    self.standStill();
    self.enterPose(Pose::Charge);
    if (!fightRuns(self.room())) return;
    keepChargeEffects(self);
    loop_.keep(self);
    if (below(self.ki, chargeCeiling)) self.ki += chargeGain;
}

Instance* keepShooting(Fighter& self, double muzzleTowardFoe) {
    self.standStill();
    if (!fightRuns(self.room())) return nullptr;
    if (below(self.ki, shotCost)) {
        self.state = self.states.normal;
        return nullptr;
    }
    takeAim(self);
    return self.canShoot ? &fireBullet(self, shotCost, framesBetweenShots, muzzleTowardFoe) : nullptr;
}

}  // namespace skyclash
