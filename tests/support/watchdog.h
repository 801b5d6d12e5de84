// Looks at a game after every frame, for what must never happen whatever the input.
#pragma once

#include <array>
#include <string>

#include "common/fighter.h"

namespace skyclash::test {

class Watchdog {
public:
    /// What is wrong, or nothing.
    std::string inspect(const Game& game);

private:
    std::string inspectFight(const Game& game, const Fighter& player1, const Fighter& player2);

    // How many frames in a row each has been so.
    struct Streaks {
        std::array<int, 2> inWall{};
        int cinematicWithoutMove = 0;
        int cinematic = 0;
        int aiIdle = 0;
        int knockedOut = 0;
    };
    Streaks streaks_;
    int roomsEntered_ = 0;
};

}  // namespace skyclash::test
