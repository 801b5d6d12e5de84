// A versus match: one fight between the two picks, on equal terms and for no reward.
#include "flow/fight_room.h"
#include "flow/ui/menu_room.h"
#include "flow/versus/versus.h"

namespace skyclash {
namespace {

constexpr double versusLife = 100;
constexpr double versusPower = 100;

void spawnFighters(Game& game) {
    // value_or covers a missing pick: the select screen empties both when it opens, and a side
    // still empty here falls back to objBase or objIABase.
    const FighterNumber player1 = game.global.player1Character.value_or(FighterNumber::objBase);
    const FighterNumber player2 = game.global.player2Character.value_or(FighterNumber::objIABase);
    createEnemie(game, {player1, player1Start, versusLife, versusPower});
    createEnemie(game, {player2, player2Start, versusLife, versusPower});
}

// The outcome changes nothing: whoever wins, the game returns to the select screen, which clears
// both picks.
void endFight(Game& game, FightOutcome /*outcome*/) {
    closeFight(game);
    game.ports.ads.showInterstitial();
    game.goTo(RoomId::Character_Select_LocalVS);
}

}  // namespace

void startVersus(Game& game) {
    // Reseeding comes before the two random choices, so that they draw from the new seed.
    game.reseed();
    chooseRandomArena(game, RoomId::Fight_LocalVS);
    chooseRandomMusic(game);
    clickThroughTo(game, RoomId::Character_Select_LocalVS);
}

void buildVersusFight(Game& game) {
    setUpFight(game, spawnFighters, endFight);
}

}  // namespace skyclash
