// The crisp details that are drawn over energy: needles, glints, arcs, lightning and puffs of smoke.
#pragma once

#include "art/effects/energy.h"

namespace skyclash::art::effects {

/// Adds a thin diamond to the path, widest a third of the way along.
void needle(cairo_t* cr, Vec2 from, Vec2 to, double halfWidth);

/// Adds a four-pointed star with hollow sides to the path.
void glint(cairo_t* cr, Vec2 centre, Vec2 radii);

/// Adds a stretch of an ellipse around the origin to the path, pointed at both ends.
void crescent(cairo_t* cr, Vec2 radii, double fromDegrees, double toDegrees, double halfWidth);

/// Adds a ring around the origin to the path, broken into crescents.
void brokenRing(cairo_t* cr, Dice& dice, Vec2 radii, double halfWidth);

struct Spray {
    int count = 12;
    double inner = 0;  ///< The needles lie between these two distances from the origin.
    double outer = 0;
    double length = 8;
    double halfWidth = 0.8;
    double fromDegrees = 0;
    double toDegrees = 360;
};

/// Adds needles that point away from the origin to the path.
void spray(cairo_t* cr, Dice& dice, const Spray& shape);

/// Fills the path as a spark: pale, with an edge of the energy's own colour.
void fillSpark(cairo_t* cr, const Energy& energy);

/// Draws a forked bolt that thins toward `to`.
void lightning(cairo_t* cr, Dice& dice, Vec2 from, Vec2 to, double halfWidth, const Energy& energy);

/// Draws bolts that leap outward from one distance to another.
void discharge(cairo_t* cr, Dice& dice, const Spray& shape, const Energy& energy);

/// Draws one lumpy, cel-shaded ball of smoke or dust.
void puff(cairo_t* cr, int seed, Vec2 centre, double radius, Colour colour);

}  // namespace skyclash::art::effects
