// A melee move of either side: one routine, and a row of numbers for each move.
#pragma once

#include <optional>

#include "fight/combat/hitbox.h"

namespace skyclash {

/// A move's place in the chains, in the order of their poses. Hits 4 and 5 teleport to the foe.
enum class Hit { Ground1, Ground2, Ground3, Ground4, Ground5, Down, Air1, Air2, Air3 };
inline constexpr int hitCount = 9;

class MeleeMove : public State {
public:
    /// Where a teleport hit appears, from the foe.
    struct Landing {
        double beside = 40;
        double above = 0;
        double belowOnTheRight = 0;  ///< And as far above, on the left.
        bool keepsFacing = false;    ///< Leaves `facing` as the move before it left it.
    };
    /// How it closes in. The down attack slides at `speed` instead.
    struct Approach {
        double speed;
        double stopsAt = 0.8;
        bool carriesOn = false;  ///< Keeps going within `stopsAt`, until the fighter's update stops it.
    };
    struct Row {
        std::string_view name;
        Hit position;
        Strike hitbox;
        Landing landing;
        int strikeFrame = 1;
        int endFrame = 3;
        bool recordsEveryFrame = false;    ///< Writes the damage record throughout, not only as it strikes.
        std::optional<Approach> approach;  ///< Where it is not the side's usual one.
        double chainsWithin = 0;  ///< The AI goes on from hit 1 or 2 while the gap is less than this.
    };

    void run(Fighter& self) const final;

protected:
    MeleeMove(const Row& row, const Approach& usual)
        : State(row.name), row_(row), approach_(row.approach.value_or(usual)) {}
    ~MeleeMove() = default;

    Hit position() const { return row_.position; }
    double chainsWithin() const { return row_.chainsWithin; }
    bool teleports() const { return position() == Hit::Ground4 || position() == Hit::Ground5; }
    /// The slot that this hit leads into, or null.
    const State* followUp(const Fighter& self) const;

    /// Frames after the move in which the chain can go on.
    virtual int comboWindow() const = 0;
    /// Runs every frame, to keep the side's chain flags.
    virtual void keepChain(Fighter& self, bool entering) const = 0;
    /// Runs at the end frame, and gives the next state.
    virtual const State* finish(Fighter& self) const = 0;

private:
    void stop(Fighter& self) const;
    void teleport(Fighter& self) const;
    void strike(Fighter& self) const;
    void closeIn(Fighter& self) const;

    Row row_;
    Approach approach_;
};

}  // namespace skyclash
