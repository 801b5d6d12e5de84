// The pieces that the ruins are built of, and what grows on them. All are lit from the left.
#pragma once

#include "art/scenery/wash.h"

namespace skyclash::art::scenery {

/// From shade to light.
Palette marble();

void paintShrub(cairo_t* cr, Vec2 centre, double radius);

/// Strands of ivy that hang from a line `width` long.
void paintIvy(cairo_t* cr, Vec2 from, double width, double drop);

/// A fluted column that reaches `half` to either side. One that is not `whole` ends in a break.
void paintColumn(cairo_t* cr, Vec2 foot, double half, double height, bool whole);

void paintLintel(cairo_t* cr, const Box& box);

/// A small temple's front, standing on the origin.
void paintTemple(cairo_t* cr);

}  // namespace skyclash::art::scenery
