// Player one's chain rules, and its charge with the overload.
#include "fight/fighter/player/player_moves.h"

#include "fight/combat/auras.h"
#include "fight/director/screen_shake.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

struct Link {
    int comboWindow;
    bool Fighter::*closes;  ///< The gate that this hit keeps shut.
    bool Fighter::*opens;   ///< The gate that a press during this hit opens.
};

// clang-format off
constexpr std::array<Link, hitCount> links{{
    {10, &Fighter::canAttack,  &Fighter::canAttack2},  // Ground hit 1
    {10, &Fighter::canAttack2, &Fighter::canAttack3},  // Ground hit 2
    {10, &Fighter::canAttack3, nullptr},               // Ground hit 3
    {10, nullptr,              nullptr},               // Hit 4
    {20, nullptr,              nullptr},               // Hit 5
    {30, &Fighter::canAttack,  nullptr},               // Down attack
    {20, &Fighter::canAttack,  &Fighter::canAttack2},  // Air hit 1
    {20, &Fighter::canAttack2, &Fighter::canAttack3},  // Air hit 2
    {25, &Fighter::canAttack3, nullptr},               // Air hit 3
}};
// clang-format on

const Link& linkOf(Hit hit) {
    return links.at(static_cast<int>(hit));
}

constexpr double chargePercent = 1;  // Of the cap, a frame.
constexpr double overloadShake = 0.5;
constexpr double overloadGain = 0.9;
constexpr double overloadThreshold = 100;
constexpr double overloadMultiplier = 1.5;

void buildOverload(PlayerFighter& self) {
    if (self.Override || below(self.ki, self.maxPL) || self.game.inRoom(RoomId::Fight_LocalVS)) return;
    shakeFightView(self.game, overloadShake);
    self.kiOverride += overloadGain;
    if (below(self.kiOverride, overloadThreshold)) return;
    self.Override = true;
    self.kiOverride = 0;
    self.maxPL *= overloadMultiplier;
    self.ki = self.maxPL;
}

}  // namespace

int PlayerMelee::comboWindow() const {
    return linkOf(position()).comboWindow;
}

void PlayerMelee::keepChain(Fighter& self, bool /*entering*/) const {
    const Link& link = linkOf(position());
    if (link.closes != nullptr) self.*link.closes = false;
    if (link.opens != nullptr && self.controls.input_attack) self.*link.opens = true;
}

const State* PlayerMelee::finish(Fighter& self) const {
    if (position() == Hit::Ground5) self.combo = 0;
    const Link& link = linkOf(position());
    return link.opens != nullptr && self.*link.opens ? followUp(self) : self.states.normal;
}

void PlayerCharge::run(Fighter& fighter) const {
    PlayerFighter& self = asPlayer(fighter);
    self.standStill();
    self.enterPose(Pose::Charge);
    keepChargeEffects(self);
    if (!fightRuns(self.room())) return;

    loop_.keep(self);
    if (below(self.ki, self.maxPL)) self.ki += share(self.maxPL, chargePercent);
    const bool overloading = kind_ == Kind::Overloading;
    if (overloading) buildOverload(self);
    const ButtonState control =
        overloading ? self.game.input().key(Key::Y) : self.control(PadButton::RightShoulder, Key::Y);
    if (control.released) self.state = self.states.normal;
}

}  // namespace skyclash
