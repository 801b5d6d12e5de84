// The states that both sides run alike. Each side makes its own named constants of them.
#pragma once

#include "common/fighter.h"

namespace skyclash {

/// The entrance pose, played once during the round's intro.
void makeEntrance(Fighter& self);
void runBlockStun(Fighter& self);
void runDead(Fighter& self);
void runWin(Fighter& self);
/// Jumps to the foe's far side, or to its near side when a wall is in the way.
void runTeleport(Fighter& self);

/// Reeling from a hit, until the stun timer ends it.
class Reaction final : public State {
public:
    enum class Motion {
        Steady,        ///< Moves at `push` while the fight runs, and stands still otherwise.
        Coasting,      ///< The same, but keeps its speed through a cinematic.
        Accelerating,  ///< Gains `push.x` every frame, on top of whatever speed it came with.
    };
    struct Row {
        std::string_view name;
        Pose pose;
        Vec2 push;  ///< x is away from the foe.
        Motion motion = Motion::Steady;
        const State* bouncesInto = nullptr;  ///< On reaching the ground.
        bool stopsApproach = false;          ///< Also ends the built-in motion of an interrupted strike.
    };

    constexpr explicit Reaction(const Row& row) : State(row.name), row_(row) {}
    void run(Fighter& self) const override;

private:
    void bounce(Fighter& self) const;

    Row row_;
};

/// After a special has fired: the pose is held until no head of its slot is left.
class SpecialHold final : public State {
public:
    enum class Sideways { Kept, Stopped };  ///< Whether it stops `xspeed` in every frame.

    constexpr SpecialHold(std::string_view stateName, Slot slot, Sideways sideways = Sideways::Kept)
        : State(stateName), slot_(slot), sideways_(sideways) {}
    void run(Fighter& self) const override;
    bool sustainsCinematic() const override { return true; }  // It ends the cinematic itself.

private:
    Slot slot_;
    Sideways sideways_;
};

constexpr Pose holdPose(Slot slot) {
    return slot == Slot::First ? Pose::Special1Hold : Pose::Special2Hold;
}

/// A change of form with a cinematic of its own.
class Transformation final : public State {
public:
    struct Row {
        std::string_view name;
        int doneAtFrame;
        Sound sound;
        void (*settle)(Fighter&);  ///< What the new form costs or brings.
    };

    constexpr explicit Transformation(const Row& row) : State(row.name), row_(row) {}
    void run(Fighter& self) const override;
    bool sustainsCinematic() const override { return true; }

private:
    Row row_;
};

/// The pictures of a charge that repeat: on reaching `end` it goes back to `start`.
struct ChargeLoop {
    int start;
    int end;

    void keep(Fighter& self) const {
        if (self.reachedFrame(end)) self.imageIndex = start;
    }
};

}  // namespace skyclash
