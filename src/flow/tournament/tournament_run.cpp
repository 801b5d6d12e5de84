// A tournament run: its start, its fights, and the payout when it ends.
#include "common/sounds.h"
#include "flow/fight_room.h"
#include "flow/tournament/tournament.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

/// The first opponent has this much less life and power than the player.
constexpr double headStart = 20;
// Added after each win, so power grows twice as fast as life.
constexpr double lifePerWin = 10;
constexpr double powerPerWin = 20;
constexpr int rewardAgainstStronger = 5;
constexpr int rewardAgainstWeaker = 3;
/// Taken from the base power's share of the payout, so a run too short to pay costs this much.
constexpr double entryFee = 2;

// Reads the player's stats as they stand now, so it has to run after any change to them that the
// next opponent should match.
void resetOpponent(Globals& global) {
    global.tournamentHP = global.maxHP - headStart;
    global.tournamentPL = global.maxPL - headStart;
}

void resetCounters(Globals& global) {
    global.tournamentEnemie = 0;
    global.tournamentPower = 0;
}

// Raises the opponent first and then judges the reward, so the comparison uses the next opponent's
// power. With a maximum power of 100 the opponent goes from 80 to 100, 120 and 140; the first two
// wins pay nothing, and the third adds 5 because 140 is above 100.
void countWin(Globals& global) {
    ++global.tournamentEnemie;
    global.tournamentHP += lifePerWin;
    global.tournamentPL += powerPerWin;
    if (global.tournamentEnemie < firstPaidWin) return;
    global.tournamentPower +=
        global.tournamentPL > global.maxPL ? rewardAgainstStronger : rewardAgainstWeaker;
}

// A reward of 5 raises maximum life and power by 5 and base power by 3. With no reward, base power
// falls by 2.
void payOut(Globals& global) {
    global.maxHP += global.tournamentPower;
    global.maxPL += global.tournamentPower;
    global.basePL += global.tournamentPower - entryFee;
}

void spawnFighters(Game& game) {
    createEnemie(game, genericOpponent(game.random, game.global.tournamentHP, game.global.tournamentPL));
    createFighter(game, FighterNumber::objBase, player1Start);
}

void endFight(Game& game, FightOutcome outcome) {
    closeFight(game);
    if (outcome.player2Won) {
        game.ports.ads.showInterstitial();
        payOut(game.global);
        // Follows the payout, so that the next run's opponent is measured against the raised
        // stats, and precedes the save. The win counters stay, because the result room still shows
        // them.
        resetOpponent(game.global);
        game.save.writeStats();
        game.goTo(RoomId::SurvivalEnd);
    } else {
        countWin(game.global);
        // Rebuilding the room calls spawnFighters again, which creates the opponent with the life
        // and power that countWin has just raised.
        game.restartRoom();
    }
}

void leaveResult(Game& game) {
    resetCounters(game.global);
    clickThroughTo(game, RoomId::MainMenu);
}

constexpr ButtonRow exitButton{{"objCreditsExit"}, "sExitButton", exitCorner, Trigger::Press, leaveResult};

}  // namespace

void startTournament(Game& game) {
    game.reseed();
    game.playAlways(soundSelect);
    // This is the step that sets enterTournament apart: going there directly keeps the opponent's
    // current life and power.
    resetOpponent(game.global);
    chooseRandomArena(game, RoomId::Fight_Tournament);
    chooseRandomMusic(game);
    enterTournament(game);
}

void enterTournament(Game& game) {
    resetCounters(game.global);
    // Comes before the move, so that the run does not walk into a fight kept from earlier.
    game.forgetRoom(RoomId::Fight_Tournament);
    game.goTo(RoomId::Fight_Tournament);
}

void buildTournamentFight(Game& game) {
    // The pause menu reads this to know which fight to resume or give up.
    game.global.room_behind_pause2 = RoomId::Fight_Tournament;
    setUpFight(game, spawnFighters, endFight);
}

void placeCreditsExit(Game& game) {
    placeButton(game, exitButton);
}

}  // namespace skyclash
