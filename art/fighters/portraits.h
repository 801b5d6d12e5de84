// The fighters as the menus show them.
#pragma once

#include "art/gallery.h"

namespace skyclash::art {

/// The select tiles, the large portraits and the customisation's figure.
void addPortraitArt(Gallery& gallery);

}  // namespace skyclash::art
