// A world that is coming apart: plates of crust drifting off a glowing core.
#pragma once

#include "art/paint/paint.h"

namespace skyclash::art::scenery {

void paintBrokenGlobe(cairo_t* cr, Vec2 centre, double radius, Vec2 sun, Colour coreLight);

}  // namespace skyclash::art::scenery
