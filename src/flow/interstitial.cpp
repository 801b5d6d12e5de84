// Asks the ads extension for an interstitial and waits for its answer.
#include "flow/interstitial.h"

namespace skyclash {
namespace {

class InterstitialLoader final : public GameObject {
public:
    InterstitialLoader(Game& owner, Vec2 at) : GameObject(owner, obj_inter, at) {
        outlivesRoom = true;
        global.interID = game.settings.adUnit;
        game.ports.ads.initialise(global.interID);
        game.ports.ads.loadInterstitial();
        global.interCargado = true;
    }

    void onAsyncEvent(const AsyncEvent& event) override {
        game.ports.log.write("Social async event...");
        const auto kind = event.find("type");
        if (kind == event.end() || kind->second != Ads::loadAnswer) return;
        // Loaded or not, there is nothing more to wait for.
        global.interCargado = false;
        destroy();
    }
};

}  // namespace

void requestInterstitial(Game& game, Vec2 at) {
    game.create<InterstitialLoader>(at);
}

}  // namespace skyclash
