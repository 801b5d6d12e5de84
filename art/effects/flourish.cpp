// Draws the details of effects as vector shapes.
#include "art/effects/flourish.h"

#include <cmath>

namespace skyclash::art::effects {
namespace {

// The unit vector at a right angle to `along`: (5, 0) gives (0, -1). The floor of 1e-6 turns a
// zero vector into zero instead of dividing by it.
Vec2 across(Vec2 along) {
    return Vec2{along.y, -along.x} * (1 / std::max(length(along), 1e-6));
}

/// The direction of a spray's `i`th member: spread evenly, but not mechanically.
double bearing(Dice& dice, const Spray& shape, int i) {
    // Member 3 of 12 over a full circle, with a roll of 0.5, points at 3.5 / 12 of 360, or 105
    // degrees.
    return mix(shape.fromDegrees, shape.toDegrees, (i + dice.roll()) / shape.count);
}

/// Adds one jagged branch to the path, and returns its corners.
Points boltBranch(cairo_t* cr, Dice& dice, Vec2 from, Vec2 to, double halfWidth) {
    constexpr int kinks = 7;
    const Vec2 side = across(to - from);
    Points spine{from};
    for (int i = 1; i < kinks; ++i) {
        // The sign alternates for the zigzag, and the slightly negative lower limit lets a kink
        // now and then fall on the wrong side. On a bolt 100 long, a swerve is between -3 and 13.
        const double swerve = (i % 2 == 0 ? 1 : -1) * dice.between(-0.03, 0.13) * length(to - from);
        spine.push_back(mix(from, to, (i + dice.spread(0.45)) / kinks) + side * swerve);
    }
    // The outline grows from the tip back to the root, one edge at its end and the other at its
    // front, so that the corners run round the branch in order.
    Points outline{to};
    for (int i = kinks - 1; i > 0; --i) {
        // The last factor tapers the bolt from about 1 at the first kink to about 0.29 at the
        // sixth.
        const Vec2 edge = side * (halfWidth * dice.between(0.6, 1.4) * (1.15 - 1.0 * i / kinks));
        outline.push_back(spine[i] + edge);
        outline.insert(outline.begin(), spine[i] - edge);
    }
    outline.push_back(from);
    polygon(cr, outline);
    // The spine holds `from` and the six kinks but not `to`; lightning() picks its fork by index
    // from these.
    return spine;
}

}  // namespace

void needle(cairo_t* cr, Vec2 from, Vec2 to, double halfWidth) {
    const Vec2 waist = mix(from, to, 1.0 / 3);
    const Vec2 side = across(to - from) * halfWidth;
    // The corners alternate between ends and sides, so that the outline does not cross itself. If
    // both ends coincide, the needle collapses to a point.
    polygon(cr, {from, waist + side, to, waist - side});
}

void glint(cairo_t* cr, Vec2 centre, Vec2 radii) {
    // Callers shrink glints to nothing, and cairo goes into an error state when it is scaled by
    // zero.
    if (radii.x <= 0 || radii.y <= 0) return;
    // The path survives the return to the old transform, since cairo does not keep it in the saved
    // state.
    const Saved saved(cr, centre, 0, radii);
    cairo_move_to(cr, 1, 0);
    for (int quarter = 0; quarter < 4; ++quarter) {
        cairo_curve_to(cr, 0.16, 0.08, 0.08, 0.16, 0, 1);
        // After a quarter turn, the point (0, 1) where the curve ended is (1, 0), where the next
        // one begins.
        cairo_rotate(cr, pi / 2);
    }
    cairo_close_path(cr);
}

void crescent(cairo_t* cr, Vec2 radii, double fromDegrees, double toDegrees, double halfWidth) {
    constexpr int steps = 24;
    Points spine;
    for (int i = 0; i <= steps; ++i) {
        // The angle is taken on a circle that is then stretched, so on a flat ellipse it is not
        // the angle seen from the origin.
        const Vec2 direction = heading(mix(fromDegrees, toDegrees, 1.0 * i / steps));
        spine.push_back({direction.x * radii.x, direction.y * radii.y});
    }
    ribbon(cr, spine, {0, 0.7 * halfWidth, halfWidth, 0.7 * halfWidth, 0});
}

void brokenRing(cairo_t* cr, Dice& dice, Vec2 radii, double halfWidth) {
    constexpr int pieces = 4;
    const double start = dice.between(0, 360);
    for (int i = 0; i < pieces; ++i) {
        const double from = start + 360.0 * i / pieces;
        // Each piece has 90 degrees to itself, which leaves gaps of 5 to 35 degrees.
        const double sweep = dice.between(55, 85);
        crescent(cr, radii * dice.between(0.95, 1), from, from + sweep, halfWidth);
    }
}

void spray(cairo_t* cr, Dice& dice, const Spray& shape) {
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 direction = heading(bearing(dice, shape, i));
        const double size = dice.between(0.5, 1);
        // The needle's own length is taken off, so that its tip stays within `outer`. From 70 to
        // 720 with length 640, a half-size needle starts between 70 and 400, a full one between 70
        // and 80.
        const double start = dice.between(shape.inner, shape.outer - size * shape.length);
        needle(cr, direction * start, direction * (start + size * shape.length), size * shape.halfWidth);
    }
}

void fillSpark(cairo_t* cr, const Energy& energy) {
    fillOutlined(cr, lighter(energy.bright, 0.7), 0.45, energy.body);
}

void lightning(cairo_t* cr, Dice& dice, Vec2 from, Vec2 to, double halfWidth, const Energy& energy) {
    // Index 3 of the spine lies roughly three sevenths of the way along.
    const Vec2 fork = boltBranch(cr, dice, from, to, halfWidth)[3];
    const double turn = dice.chance(0.5) ? 38 : -38;
    // The side branch covers 55% of what is left to `to`, turned by 38 degrees. Both branches are
    // in the path before the one fill.
    boltBranch(cr, dice, fork, fork + rotated(to - fork, turn) * 0.55, halfWidth / 2);
    fillSpark(cr, energy);
}

// The needle length in `shape` plays no part here: a bolt runs from `inner` to between 70% and
// 100% of the way to `outer`.
void discharge(cairo_t* cr, Dice& dice, const Spray& shape, const Energy& energy) {
    for (int i = 0; i < shape.count; ++i) {
        const double degrees = bearing(dice, shape, i);
        const double reach = mix(shape.inner, shape.outer, dice.between(0.7, 1));
        const Vec2 tip = heading(degrees + dice.spread(24)) * reach;
        lightning(cr, dice, heading(degrees) * shape.inner, tip, shape.halfWidth, energy);
    }
}

void puff(cairo_t* cr, int seed, Vec2 centre, double radius, Colour colour) {
    if (radius <= 0) return;
    constexpr int lumps = 6;
    // The puff has dice of its own, so one seed gives the same lumps at every radius and a puff
    // can shrink without changing shape.
    Dice dice(seed);
    const double start = dice.between(0, 360);
    circle(cr, centre, 0.7 * radius);
    for (int i = 0; i < lumps; ++i) {
        const double lump = radius * dice.between(0.36, 0.55);
        // Each lump touches the full radius from within: at radius 10, a lump of 4 sits 6 from the
        // centre. The middle circle fills the gap between them.
        circle(cr, centre + heading(start + 360.0 * i / lumps) * (radius - lump), lump);
    }
    fillShaded(cr, colour, Vec2{-0.14, -0.3} * radius);
}

}  // namespace skyclash::art::effects
