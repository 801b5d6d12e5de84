// Brushes (flat colours and gradients), and the ways to put them on the current path.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "art/paint/colour.h"
#include "runtime/geometry.h"

namespace skyclash::art {

struct Stop {
    double at = 0;  ///< From 0 to 1 along the gradient.
    Colour colour;
};

class Brush {
public:
    Brush(Colour colour);  // NOLINT(*-explicit-*): a colour serves wherever a brush is asked for.
    static Brush linear(Vec2 from, Vec2 to, const std::vector<Stop>& stops);
    static Brush radial(Vec2 centre, double radius, const std::vector<Stop>& stops);

    /// Makes this the context's source.
    void use(cairo_t* cr) const;

private:
    Brush(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

// These use up the current path.
void fill(cairo_t* cr, const Brush& brush);
/// With round caps and joins.
void stroke(cairo_t* cr, const Brush& brush, double width);
/// Fills, with an outline of `width` that lies wholly outside the shape.
void fillOutlined(cairo_t* cr, const Brush& brush, double width, Colour outline = ink);
/// Fills with `colour`, leaving a rim of its shadow tone on the side away from `towardLight`,
/// as wide as that vector is long.
void fillShaded(cairo_t* cr, Colour colour, Vec2 towardLight);

/// A soft round light that has faded to nothing at `radius`.
void glow(cairo_t* cr, Vec2 centre, double radius, Colour colour);
void glow(cairo_t* cr, Vec2 centre, Vec2 radii, Colour colour);

}  // namespace skyclash::art
