// The gallery: which routine paints which sprite of the catalog.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "runtime/assets.h"

namespace skyclash::art {

/// Paints one frame. The context is blank, in world pixels, with the sprite's origin at (0, 0).
/// Frames are painted on several threads at once, so a painter keeps no state.
using Painter = std::function<void(cairo_t* cr, const SpriteInfo& sprite, int frame)>;

struct Artwork {
    Painter paint;
    double density = 3;  ///< Texels a world pixel.
    /// The picture is meant to reach its frame's edges (an arena, a trail). Any other that does is cut off.
    bool fillsFrame = false;
    /// A frame may be empty (hair wholly hidden by the body). In any other picture that is a mistake.
    bool mayBeBlank = false;
};

/// By sprite name. A catalog name that is missing here fails the bake.
using Gallery = std::map<std::string, Artwork>;

void addFighterArt(Gallery& gallery);
void addEffectArt(Gallery& gallery);
void addHudArt(Gallery& gallery);
void addSceneryArt(Gallery& gallery);
void addMenuArt(Gallery& gallery);

}  // namespace skyclash::art
