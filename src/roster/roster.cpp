// The table of characters by number, and the spawner that reads it.
#include "roster/roster.h"

#include <stdexcept>
#include <string>

#include "fight/fighter/player/default_fighter.h"
#include "opponent/opponent_fighter.h"
#include "roster/opponent/characters.h"
#include "roster/player/characters.h"
#include "roster/player/roster_fighter.h"

namespace skyclash {
namespace {

using enum RosterFighter::Power;
using enum FighterNumber;

// Maps fighter numbers to characters and builds the right kind of fighter for each. One row serves
// both sides, so a lookup by either number finds the same pair, and the number that was asked for
// then decides the side. Both public functions go through makeFighter; createFighter stops there,
// while createEnemie goes on to overwrite life and ki and to set the opponent's globals.
struct Twins {
    FighterNumber number;
    FighterNumber twin;
    const Character& player;
    const Character& opponent;
    // Reaches RosterFighter alone, so it has no bearing on opponents or on objBase.
    RosterFighter::Power playerPower;
};

// A row for each character; the checks below name any that is missing, doubled or paired wrongly.
// clang-format off
constexpr auto roster = std::to_array<Twins>({
    {objBase,      objIABase,      defaultCharacter, defaultOpponent,   FollowsKi},
    {objBoss1,     objIABoss1,     playerBoss1,      opponentBoss1,     FollowsKi},
    {objBoss2,     objIABoss2,     playerBoss2,      opponentBoss2,     FollowsKi},
    {objTelay,     objIATelay,     playerTelay,      opponentTelay,     FollowsKi},
    {objSting,     objIASting,     playerSting,      opponentSting,     FollowsKi},
    {objQuenthar,  objIAQuenthar,  playerQuenthar,   opponentQuenthar,  AlwaysFull},
    {objRogue,     objIARogue,     playerRogue,      opponentRogue,     AlwaysFull},
    {objFinalBoss, objIAFinalBoss, playerFinalBoss,  opponentFinalBoss, AlwaysFull},
});
// clang-format on
static_assert(holdsEveryCharacter<roster, &Twins::number>());
static_assert(pairsEveryTwin<roster, &Twins::number, &Twins::twin>());

const Twins& twinsOf(FighterNumber number) {
    const auto found = std::ranges::find_if(
        roster, [number](const Twins& row) { return row.number == number || row.twin == number; });
    if (found == roster.end()) {
        // An unknown number throws here, before any fighter has been created, instead of reading
        // past the table's end.
        throw std::out_of_range("no fighter has the number " + std::to_string(static_cast<int>(number)));
    }
    return *found;
}

Fighter& makeFighter(Game& game, FighterNumber number, Vec2 at) {
    const Twins& twins = twinsOf(number);
    // The side is tested first, so objIABase becomes an OpponentFighter although it shares its row
    // with objBase.
    if (onOpponentSide(number)) return game.create<OpponentFighter>(twins.opponent, at);
    if (number == objBase) return game.create<DefaultFighter>(at);
    return game.create<RosterFighter>(twins.player, at, twins.playerPower);
}

}  // namespace

void createFighter(Game& game, FighterNumber number, Vec2 at) {
    makeFighter(game, number, at);
}

void createEnemie(Game& game, const Spawn& spawn) {
    Fighter& fighter = makeFighter(game, spawn.number, spawn.at);
    if (fighter.side == Side::Player2) {  // Player one's fighters keep their own maxima.
        asOpponent(fighter).hpMax = spawn.life;
        asOpponent(fighter).kiMax = spawn.power;
    }
    fighter.hp = spawn.life;
    // With a power of 300 an opponent gets a kiMax of 300 and a ki of 150. The GUI values below
    // are percentages that match this start: 100 for full life, 50 for half the ki.
    fighter.ki = spawn.power / 2;
    fighter.hpGUI = 100;
    fighter.kiGUI = 50;

    game.global.hair2Number = spawn.hair;
    game.global.ropa2Number = spawn.clothes;
    game.global.player2Special1 = spawn.special1;
    game.global.player2Special2 = spawn.special2;
}

}  // namespace skyclash
