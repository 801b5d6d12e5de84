// The game's logo.
#pragma once

#include <cairo.h>

namespace skyclash::art::menu {

/// About 540 by 180, around the origin.
void paintLogo(cairo_t* cr);

}  // namespace skyclash::art::menu
