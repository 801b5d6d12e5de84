// Melee moves, charges and shots as the opponent performs them.
#pragma once

#include "fight/fighter/melee_move.h"
#include "fight/fighter/shared_states.h"

namespace skyclash {

/// Hits 1 and 2 chain while player one stays close, and hits 3 and 4 on the flip of a coin.
class OpponentMelee final : public MeleeMove {
public:
    static constexpr Approach usual{.speed = 2};
    static constexpr Approach sliding{.speed = 0.6, .carriesOn = true};
    static constexpr Approach stoppingAt(double gap) { return {usual.speed, gap}; }

    explicit OpponentMelee(const Row& row) : MeleeMove(row, usual) {}

private:
    int comboWindow() const override;
    void keepChain(Fighter& self, bool entering) const override;
    const State* finish(Fighter& self) const override;
    bool chains(Fighter& self) const;
};

/// Gathers ki until the stun timer, which the decision has set, ends it.
class OpponentCharge final : public State {
public:
    constexpr OpponentCharge(std::string_view stateName, ChargeLoop loop) : State(stateName), loop_(loop) {}

    void run(Fighter& self) const override;

private:
    ChargeLoop loop_;
};

/// One frame of a burst of shots, which ends when the ki runs short. Gives the bullet if it fired one.
Instance* keepShooting(Fighter& self, double muzzleTowardFoe = 0);

}  // namespace skyclash
