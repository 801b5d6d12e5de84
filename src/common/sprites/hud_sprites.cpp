// The banners, the life-bar frame and the touch panel, for the fight's 320 x 180 GUI layer.
#include "common/sprites/sections.h"

namespace skyclash {

void addHudSprites(SpriteList& sprites) {
    constexpr const char* atlas = "hud";
    // Banners are drawn at 0.4 scale on the middle of the screen, where the fighters are. So a round's
    // hangs above them. The result's lies along the foot of the screen, framed tightly around its slim
    // slash and letters: its top is 163 px down the 180 px layer, turn included, and a fighter that fell to
    // the floor stays above that unless the foe it lost to waits within 29 px of the ceiling.
    constexpr Box banner = Box::centred(560, 160);
    for (const char* round : {"sRound1", "sRound2", "sRound3"}) {
        sprites.push_back({round, atlas, 1, banner.moved({0, -88})});
    }
    constexpr Box resultBanner = Box::centred(310, 38).moved({0, 203.5});
    for (const char* result : {"sWin", "sLose"}) sprites.push_back({result, atlas, 1, resultBanner});
    sprites.push_back({"sLifeBar1", atlas, 1, {-4, -20, 196, 34}});  // Drawn at 0.72 scale.
    sprites.push_back({"sTouchPanel", atlas, 4, {0, 0, 320, 180}});  // A frame for each cluster of keys.
    for (const char* icon : {"sSpecial1Icon", "sSpecial2Icon", "sTransformIcon"}) {
        sprites.push_back({icon, atlas, 1, Box::centred(32, 32)});  // Drawn on the centre of its key.
    }
}

}  // namespace skyclash
