// The fighter objects of both sides, and the one way to bring them into a room.
#pragma once

#include "common/game.h"

namespace skyclash {

struct Spawn {
    FighterNumber number;
    Vec2 at;
    double life;
    double power;
    int hair = 0;
    int clothes = 0;
    int special1 = 0;
    int special2 = 0;
};

/// Makes a fighter with the values that it gives itself.
void createFighter(Game& game, FighterNumber number, Vec2 at);

/// Makes a fighter of either side with this life and power and half its ki. The look and the specials
/// always go to the opponent's globals, so a room's last call decides them.
void createEnemie(Game& game, const Spawn& spawn);

}  // namespace skyclash
