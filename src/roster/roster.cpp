// The table of characters by number, and the spawner that reads it.
#include "roster/roster.h"

#include "fight/fighter/player/default_fighter.h"
#include "opponent/opponent_fighter.h"
#include "roster/opponent/characters.h"
#include "roster/player/characters.h"
#include "roster/player/roster_fighter.h"

namespace skyclash {
namespace {

using enum RosterFighter::Power;

struct Twins {
    const Character& player;
    const Character& opponent;
    RosterFighter::Power playerPower;
};

// clang-format off
const std::array<Twins, characterCount> roster{{
    {defaultCharacter, defaultOpponent,   FollowsKi},
    {playerBoss1,      opponentBoss1,     FollowsKi},
    {playerBoss2,      opponentBoss2,     FollowsKi},
    {playerTelay,      opponentTelay,     FollowsKi},
    {playerSting,      opponentSting,     FollowsKi},
    {playerQuenthar,   opponentQuenthar,  AlwaysFull},
    {playerRogue,      opponentRogue,     AlwaysFull},
    {playerFinalBoss,  opponentFinalBoss, AlwaysFull},
}};
// clang-format on

Fighter& makeFighter(Game& game, FighterNumber number, Vec2 at) {
    const Twins& twins = roster.at(static_cast<int>(number) % characterCount);
    if (number >= FighterNumber::objIABase) return game.create<OpponentFighter>(twins.opponent, at);
    if (number == FighterNumber::objBase) return game.create<DefaultFighter>(at);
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
    fighter.ki = spawn.power / 2;
    fighter.hpGUI = 100;
    fighter.kiGUI = 50;

    game.global.hair2Number = spawn.hair;
    game.global.ropa2Number = spawn.clothes;
    game.global.player2Special1 = spawn.special1;
    game.global.player2Special2 = spawn.special2;
}

}  // namespace skyclash
