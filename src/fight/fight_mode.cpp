// Reaches the fight mode through the room's director.
#include "fight/fight_mode.h"

namespace skyclash {

// Finds the room's director by objCamara on each call and reads or changes the fight mode, the
// closed-in flag and the end timer on it. Without a director, reads fall back to defaults and
// writes do nothing.
FightMode fightMode(const Room& room) {
    const auto* clock = room.first<FightClock>(objCamara);
    return clock != nullptr ? clock->special : FightMode::Running;
}

void setFightMode(const Room& room, FightMode mode) {
    if (auto* clock = room.first<FightClock>(objCamara)) clock->special = mode;
}

bool viewClosedIn(const Room& room) {
    const auto* clock = room.first<FightClock>(objCamara);
    return clock != nullptr && clock->closedIn;
}

void armEndOfFight(const Game& game) {
    constexpr int secondsToLinger = 5;
    if (auto* clock = game.room().first(objCamara))
        clock->setTimer(FightClock::endTimer, game.seconds(secondsToLinger));
}

Fighter* cinematicCaster(const Room& room) {
    switch (fightMode(room)) {
        case FightMode::Player1Cinematic: return fighterIn(room, Side::Player1);
        case FightMode::Player2Cinematic: return fighterIn(room, Side::Player2);
        // Running and the intro have no caster.
        default: return nullptr;
    }
}

}  // namespace skyclash
