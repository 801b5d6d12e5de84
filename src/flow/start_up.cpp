// The steps of the start-up.
#include "flow/start_up.h"

#include "flow/interstitial.h"

namespace skyclash {
namespace {

void listArenas(Globals& global) {
    for (int arena = 0; arena < arenaCount; ++arena) {
        const std::string name = "Arena" + std::to_string(arena);
        global.mapas.at(arena) = spriteNamed(name);
        global.miniMapas.at(arena) = spriteNamed(name + "Thumbnail");
    }
}

}  // namespace

void startUp(Game& game) {
    game.reseed();
    game.global = Globals{};
    game.save.loadOrCreate();
    listArenas(game.global);
    // It loads while the main menu is up, so that the first break in play has something to show.
    requestInterstitial(game);
    game.goToNextRoom();
}

}  // namespace skyclash
