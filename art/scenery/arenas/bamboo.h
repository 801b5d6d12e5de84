// Bamboo: jointed canes that lean toward the clearing, with sprays of leaves.
#pragma once

#include <cairo.h>

namespace skyclash::art::scenery {

/// One rank of canes, on both sides of the arena.
struct Grove {
    int canes = 0;
    double clearing = 0;  ///< How far from the middle it begins.
    double y = 0;
    double girth = 0;
    double haze = 0;
};

void paintGrove(cairo_t* cr, const Grove& grove);

}  // namespace skyclash::art::scenery
