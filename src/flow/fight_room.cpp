// The steps that all fight rooms share.
#include "flow/fight_room.h"

#include "common/sounds.h"
#include "layers/look_layers.h"

namespace skyclash {
namespace {

// Holds the shared steps of a fight room, from the random draws to the closing. The draws are kept
// in `game.global`, and setUpFight reads the track from there, so chooseRandomMusic has to run
// before it. Tracks count from 1 and arenas from 0.
constexpr int trackCount = fightTracks.size();

void startMusic(Game& game) {
    game.ports.audio.stopAll();
    const int track = game.global.randomMusic;
    // Track 1 is entry 0 of the list. A number outside the range, such as 0, leaves the room
    // without music instead of making `at` throw.
    if (track >= 1 && track <= trackCount) game.playAlways(fightTracks.at(track - 1));
}

}  // namespace

void chooseRandomMusic(Game& game) {
    game.global.randomMusic = game.random.between(1, trackCount);
}

void chooseRandomArena(Game& game, RoomId fightRoom) {
    game.global.randomBackground = game.random.between(0, arenaCount - 1);
    game.setBackground(fightRoom, game.global.mapas.at(game.global.randomBackground));
}

Spawn genericOpponent(Random& random, double life, double power) {
    // Braced initialisers run from top to bottom, so the draws come in the order hair, clothes,
    // first special, second special. Moving one changes what a given random sequence produces.
    return {.number = FighterNumber::objIABase,
            .at = player2Start,
            .life = life,
            .power = power,
            .hair = random.between(0, lastHairStyle),
            .clothes = random.between(0, lastClothesStyle),
            .special1 = random.between(0, lastSpecial1),
            .special2 = random.between(0, lastSpecial2)};
}

void setUpFight(Game& game, void (*spawnFighters)(Game&), FightEnding ending) {
    // First, so that it does not cut off whatever the director and the fighters play as they arrive.
    startMusic(game);
    buildArena(game);
    placeDirector(game, ending);
    spawnFighters(game);
    placeLookLayers(game);
}

void closeFight(Game& game) {
    game.room().persistent = false;
    game.ports.audio.stopAll();
}

}  // namespace skyclash
