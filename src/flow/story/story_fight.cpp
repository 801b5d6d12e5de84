// A story fight: who stands in it, and where its end leads.
#include "common/fighter.h"
#include "fight/fight_mode.h"
#include "flow/fight_room.h"
#include "flow/interstitial.h"
#include "flow/story/levels.h"
#include "flow/story/rewards.h"
#include "flow/story/story.h"
#include "layers/look_layers.h"

namespace skyclash {
namespace {

// Sets up a story fight and decides what follows it, and also builds the cinematic stage. A level
// of several fights is played by restarting the same room: endFight lowers global.enemies, and the
// rebuilt room reads it to choose the next opponent. The stage and that count are all that carries
// the level from one fight to the next.
constexpr Vec2 cinematicStart{600, 679};

Spawn currentOpponent(Game& game) {
    const Level& level = storyLevel(game.global.stage);
    // Turns fights left into an index from the front. With three fights, enemies runs 2, 1, 0 and
    // picks entries 0, 1 and 2.
    const auto [life, power] = level.fights.at(level.fightCount() - 1 - game.global.enemies);
    if (level.hasBoss()) return {level.boss.fighter, player2Start, life, power};
    return genericOpponent(game.random, life, power);
}

void spawnFighters(Game& game) {
    createEnemie(game, currentOpponent(game));
    createFighter(game, FighterNumber::objBase, player1Start);
}

void endFight(Game& game, FightOutcome outcome) {
    closeFight(game);
    if (outcome.player2Won) {
        requestInterstitial(game, game.room().first(objCamara)->position);
        game.ports.ads.showInterstitial();
        game.goTo(RoomId::MenuStory);
    } else if (game.global.enemies > 0) {
        // Must come before the restart, or the same opponent would return.
        --game.global.enemies;
        game.restartRoom();
    } else {
        // The reward is paid only here, after the last fight, so losing midway earns nothing for
        // the fights already won.
        rewardClearedLevel(game);
        game.ports.ads.showInterstitial();
        game.goTo(game.global.room_behind_pause2);
    }
}

}  // namespace

void buildStoryFight(Game& game) {
    setUpFight(game, spawnFighters, endFight);
}

void buildCinematic(Game& game) {
    game.ports.audio.stopAll();
    game.setBackground(RoomId::Cinematic0, game.global.mapas.front());
    buildArena(game);
    createFighter(game, FighterNumber::objBase, cinematicStart);
    placeLookLayers(game);
    game.room().view().following = game.room().first(objPlayer1);
}

}  // namespace skyclash
