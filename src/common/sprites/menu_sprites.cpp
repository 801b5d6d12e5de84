// The title, the backdrops and the buttons of the menus.
#include "common/sprites/sections.h"

namespace skyclash {

void addMenuSprites(SpriteList& sprites) {
    sprites.push_back({"sWindowIcon", "icon", 1, Box::centred(64, 64)});
}

}  // namespace skyclash
