// What the three modes do alike when they start, set up and leave a fight.
#pragma once

#include "common/game.h"
#include "fight/director/arena.h"
#include "roster/roster.h"

namespace skyclash {

/// Draws the track that every fight of the coming match plays.
void chooseRandomMusic(Game& game);
/// Draws an arena and makes it the background of `fightRoom`.
void chooseRandomArena(Game& game, RoomId fightRoom);

/// The default opponent at its starting place, with a random look and random specials.
Spawn genericOpponent(Random& random, double life, double power);

/// Builds a whole fight room around the two fighters that `spawnFighters` makes, and starts the music.
void setUpFight(Game& game, void (*spawnFighters)(Game&), FightEnding ending);

/// The first step of every ending: the fight falls silent and is not kept, even if it was once paused.
void closeFight(Game& game);

}  // namespace skyclash
