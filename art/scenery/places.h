// The six places where fights are held.
#pragma once

#include "art/paint/paint.h"
#include "art/scenery/scenery.h"

namespace skyclash::art::scenery {

struct Place {
    /// Paints the whole landscape, in the coordinates of layout.h.
    void (*paint)(cairo_t* cr) = nullptr;
    /// Paints what marks the left wall, standing on (0, 0). The right wall has its mirror image.
    void (*paintMarker)(cairo_t* cr) = nullptr;
    Colour wallLight;
    Colour air;  ///< Laid thinly over the space between the walls, so that dark fighters stand out from it.
    double bloomThreshold = 0.7;
    Shot postcard;  ///< Its best side, for the menus.
};

extern const Place mesa;
extern const Place bambooGorge;
extern const Place glacier;
extern const Place caldera;
extern const Place skyRuins;
extern const Place shatteredMoon;

const Place& placeOf(int arena);

/// Fills `target`, a box of the fight room, with an arena and its walls.
void paintArena(cairo_t* cr, int arena, const Box& target);

}  // namespace skyclash::art::scenery
