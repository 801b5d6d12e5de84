// The smears that show where a blow passes.
#pragma once

#include "art/gallery.h"

namespace skyclash::art {

/// Paints a frame of a hitbox's picture; the sprite's name says whose blow it is, and which.
void paintSmear(cairo_t* cr, const SpriteInfo& sprite, int frame);

}  // namespace skyclash::art
