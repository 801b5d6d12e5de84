// The fight mode, `objCamara.special`, which gates almost everything that happens in a fight.
#pragma once

#include "common/fighter.h"

namespace skyclash {

inline constexpr ObjectType objCamara{"objCamara"};

enum class FightMode { Running, Player1Cinematic, Player2Cinematic, Intro };

constexpr FightMode cinematicOf(Side side) {
    return side == Side::Player1 ? FightMode::Player1Cinematic : FightMode::Player2Cinematic;
}

/// The part of the director that everybody else reads and writes.
class FightClock : public GameObject {
public:
    using GameObject::GameObject;

    static constexpr int endTimer = 0;

    FightMode special = FightMode::Intro;
    /// The view of this frame closes in on a cinematic's caster. It is placed before the fighters update,
    /// so it stays closed in for the frame in which the mode returns to running.
    bool closedIn = false;
};

/// A room without a director counts as running.
FightMode fightMode(const Room& room);
void setFightMode(const Room& room, FightMode mode);

inline bool fightRuns(const Room& room) {
    return fightMode(room) == FightMode::Running;
}

/// The view of this frame is a cinematic's close one; never in a room without a director.
bool viewClosedIn(const Room& room);

/// Starts, or starts over, the five seconds that end a fight.
void armEndOfFight(const Game& game);

/// The fighter whose cinematic is showing, or null.
Fighter* cinematicCaster(const Room& room);

}  // namespace skyclash
