// The energy that a fighter gathers for a special.
#pragma once

#include "art/fighters/rig/skeleton.h"
#include "art/paint/colour.h"

namespace skyclash::art {

struct Energy {
    Colour glow;
    Colour core = white;
};

/// Paints nothing if the skeleton's pose holds no energy.
void paintEnergy(cairo_t* cr, const Skeleton& skeleton, const Energy& energy);

}  // namespace skyclash::art
