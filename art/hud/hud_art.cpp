// Gathers the pictures of the fight's GUI layer.
#include "art/hud/hud.h"

namespace skyclash::art {

void addHudArt(Gallery& gallery) {
    for (const auto add : {hud::addBannerArt, hud::addLifeBarArt, hud::addTouchPanelArt}) add(gallery);
}

}  // namespace skyclash::art
