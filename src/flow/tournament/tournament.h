// The tournament: a run against ever stronger opponents, until player one loses.
#pragma once

#include "common/game.h"

namespace skyclash {

/// A run pays from this win on.
inline constexpr int firstPaidWin = 3;

/// Measures the first opponent against the player, draws the arena and the music, and enters the run.
void startTournament(Game& game);
/// Begins a run with no wins and no reward, against whatever opponent is next.
void enterTournament(Game& game);

void buildTournamentFight(Game& game);
void buildTournamentResult(Game& game);

/// The exit of the result room and of the credits. It clears the run's counters.
void placeCreditsExit(Game& game);

}  // namespace skyclash
