// The banners, the life-bar frame and the touch panel, for the fight's 320 x 180 GUI layer.
#include "common/sprites/sections.h"

#include <utility>

namespace skyclash {

void addHudSprites(SpriteList& sprites) {
    constexpr const char* atlas = "hud";
    // Banners are drawn at 0.4 scale on the middle of the screen, where the fighters are. So a round's
    // hangs above them. The result's lies along the foot of the screen in two opaque parts, each framed
    // tightly around a word on its slim slash: their tops are 163 px down the 180 px layer, turn included,
    // and a fighter that fell to the floor stays above that unless the foe it lost to waits within 29 px of
    // the ceiling. Even then it lies near the middle column when it fell close under that foe, as the view
    // is centred on the two, so the parts leave 35 px clear between them there (16 px either way, turn
    // included).
    constexpr Box banner = Box::centred(560, 160);
    for (const char* round : {"sRound1", "sRound2", "sRound3"}) {
        sprites.push_back({round, atlas, 1, banner.moved({0, -88})});
    }
    constexpr double top = 184.5;
    constexpr double bottom = 222.5;
    constexpr double halfGap = 44;
    // The first word's part, and how far the second's reaches: "YOU", then "WIN" or "LOSE".
    constexpr Box first{-164, top, -halfGap, bottom};
    for (const auto& [result, reach] : {std::pair{"sWin", 166.0}, {"sLose", 183.0}}) {
        sprites.push_back({.name = result,
                           .atlas = atlas,
                           .bounds = {first.left, top, reach, bottom},
                           .opaque = {first, {halfGap, top, reach, bottom}}});
    }
    sprites.push_back({"sLifeBar1", atlas, 1, {-4, -20, 196, 34}});  // Drawn at 0.72 scale.
    sprites.push_back({"sTouchPanel", atlas, 4, {0, 0, 320, 180}});  // A frame for each cluster of keys.
    for (const char* icon : {"sSpecial1Icon", "sSpecial2Icon", "sTransformIcon"}) {
        sprites.push_back({icon, atlas, 1, Box::centred(32, 32)});  // Drawn on the centre of its key.
    }
}

}  // namespace skyclash
