// Shapes. Each adds itself to the context's current path, for a brush to fill or stroke.
#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/geometry.h"

namespace skyclash::art {

using Points = std::vector<Vec2>;

/// Restores the context's transform, clip and source when it goes out of scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr); }
    /// Also moves the origin to `at`, turns counterclockwise by `degrees` and scales.
    Saved(cairo_t* cr, Vec2 at, double degrees = 0, Vec2 scale = {1, 1});
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved(Saved&&) = delete;
    Saved& operator=(const Saved&) = delete;
    Saved& operator=(Saved&&) = delete;

private:
    cairo_t* cr_;
};

void circle(cairo_t* cr, Vec2 centre, double radius);
void ellipse(cairo_t* cr, Vec2 centre, Vec2 radii, double degrees = 0);
void rectangle(cairo_t* cr, const Box& box);
void roundedBox(cairo_t* cr, const Box& box, double radius);
void polyline(cairo_t* cr, const Points& points);
void polygon(cairo_t* cr, const Points& points);

/// A smooth open curve through the points. A point given twice is a sharp corner.
void spline(cairo_t* cr, const Points& points);
/// A smooth closed curve through the points. A point given twice is a sharp corner.
void blob(cairo_t* cr, const Points& points);

/// A band along `spine` whose half-width runs smoothly through `halfWidths`, spaced evenly along it.
void ribbon(cairo_t* cr, const Points& spine, const std::vector<double>& halfWidths);

/// The first tip points up.
void star(cairo_t* cr, Vec2 centre, int tips, double outerRadius, double innerRadius);

/// Points on the curve that `spline` draws, `steps` of them from each given point to the next.
Points sampleSpline(const Points& points, int steps);

}  // namespace skyclash::art
