// Melee moves and charges as player one performs them: by the keys.
#pragma once

#include "fight/fighter/melee_move.h"
#include "fight/fighter/player/player_fighter.h"
#include "fight/fighter/shared_states.h"

namespace skyclash {

/// A press during hit 1 or 2 carries the chain on. Hits 4 and 5 need a press of their own.
class PlayerMelee final : public MeleeMove {
public:
    explicit PlayerMelee(const Row& row) : MeleeMove(row, {.speed = 1, .carriesOn = true}) {}

private:
    int comboWindow() const override;
    void keepChain(Fighter& self, bool entering) const override;
    const State* finish(Fighter& self) const override;
};

/// Gathers ki until the control is let go.
class PlayerCharge final : public State {
public:
    enum class Kind {
        Plain,        ///< A gamepad, if there is one, ends it.
        Overloading,  ///< At full ki it builds up the overload. Only the key ends it.
    };

    constexpr PlayerCharge(std::string_view stateName, ChargeLoop loop, Kind kind = Kind::Plain)
        : State(stateName), loop_(loop), kind_(kind) {}

    void run(Fighter& fighter) const override;

private:
    ChargeLoop loop_;
    Kind kind_;
};

}  // namespace skyclash
