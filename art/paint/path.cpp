// Builds shapes from Cairo's lines, arcs and Bezier curves.
#include "art/paint/path.h"

#include <array>
#include <cmath>

#include "art/paint/curves.h"

namespace skyclash::art {
namespace {

/// The Bezier control points of the Catmull-Rom span that starts at `points[first]`.
std::array<Vec2, 4> spanOf(const Points& points, int first, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, so index -1 is the last point. An open one repeats its end
    // points. The list must not be empty.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const Vec2 from = at(first);
    const Vec2 to = at(first + 1);
    // A doubled point makes a span of no length. Its neighbours would otherwise give it handles
    // and draw a small loop. The spans on either side each see the double as their outer
    // neighbour, so their tangents are independent and a corner forms.
    if (from == to) return {from, from, to, to};
    // Each handle is a sixth of the chord between the neighbours. An open curve through (0,0),
    // (6,0), (12,6) begins with handles at (1,0) and (4,-1).
    return {from, from + (to - at(first - 1)) * (1.0 / 6), to - (at(first + 2) - from) * (1.0 / 6), to};
}

void curveThrough(cairo_t* cr, const Points& points, bool closed) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    // A closed curve has one more span, from the last point back to the first.
    const int spans = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int i = 0; i < spans; ++i) {
        const auto [from, out, in, to] = spanOf(points, i, closed);
        if (from != to) cairo_curve_to(cr, out.x, out.y, in.x, in.y, to.x, to.y);
    }
    if (closed) cairo_close_path(cr);
}

}  // namespace

// The delegated constructor saves first, so the restore undoes all three steps. Cairo's positive
// angles turn clockwise on screen, hence the minus sign. Points are scaled, then turned, then
// moved.
Saved::Saved(cairo_t* cr, Vec2 at, double degrees, Vec2 scale) : Saved(cr) {
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -degrees * pi / 180);
    cairo_scale(cr, scale.x, scale.y);
}

void circle(cairo_t* cr, Vec2 centre, double radius) {
    if (radius <= 0) return;
    // Without a new subpath, Cairo would join the arc to the current point with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, tau);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Vec2 centre, Vec2 radii, double degrees) {
    // A zero scale would put the Cairo context into an error state.
    if (radii.x <= 0 || radii.y <= 0) return;
    // The scale is gone before any stroke, so an outline keeps an even width.
    const Saved saved(cr, centre, degrees, radii);
    circle(cr, {}, 1);
}

void rectangle(cairo_t* cr, const Box& box) {
    cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
}

void roundedBox(cairo_t* cr, const Box& box, double radius) {
    // A corner takes at most half the shorter side: radius 3 on a 10 by 4 box becomes 2.
    const double r = std::min({radius, box.width() / 2, box.height() / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right - r, box.top + r, r, -pi / 2, 0);
    cairo_arc(cr, box.right - r, box.bottom - r, r, 0, pi / 2);
    cairo_arc(cr, box.left + r, box.bottom - r, r, pi / 2, pi);
    cairo_arc(cr, box.left + r, box.top + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, const Points& points) {
    // With no current point, the first cairo_line_to acts as a move.
    cairo_new_sub_path(cr);
    for (const Vec2 point : points) cairo_line_to(cr, point.x, point.y);
}

void polygon(cairo_t* cr, const Points& points) {
    polyline(cr, points);
    cairo_close_path(cr);
}

void spline(cairo_t* cr, const Points& points) {
    curveThrough(cr, points, false);
}

void blob(cairo_t* cr, const Points& points) {
    curveThrough(cr, points, true);
}

// Samples the spine, offsets each sample to both sides and joins the two edges into one polygon.
// It needs at least one half-width; a single one gives a constant width.
void ribbon(cairo_t* cr, const Points& spine, const std::vector<double>& halfWidths) {
    if (spine.size() < 2) return;
    const Points path = sampleSpline(spine, std::max(1, 24 / static_cast<int>(spine.size() - 1)));
    Points knots;
    for (const double halfWidth : halfWidths) knots.push_back({halfWidth, 0});
    const std::size_t last = path.size() - 1;
    // Using `last` steps per knot span makes every sample index land exactly on a profile entry.
    // Three spine points and three widths give last = 24 and 49 profile entries, read two apart.
    const Points profile = sampleSpline(knots, static_cast<int>(last));
    Points outline(2 * path.size());
    for (std::size_t i = 0; i <= last; ++i) {
        // The direction runs between both neighbours, or from the sample itself at an end.
        const Vec2 along = path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1];
        // The spline can dip below zero between small widths, which would cross the edges over.
        const double halfWidth = std::max(0.0, profile[i * (knots.size() - 1)].x);
        const Vec2 aside = Vec2{along.y, -along.x} * (halfWidth / std::max(length(along), 1e-9));
        outline[i] = path[i] + aside;
        // The second side is filled from the back, so the outline runs out along one edge and home
        // along the other.
        outline[outline.size() - 1 - i] = path[i] - aside;
    }
    polygon(cr, outline);
}

void star(cairo_t* cr, Vec2 centre, int tips, double outerRadius, double innerRadius) {
    Points points;
    // Tips and notches alternate every 180 / tips degrees, 36 for five tips.
    for (int i = 0; i < 2 * tips; ++i) {
        points.push_back(centre + heading(90 - 180.0 * i / tips) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    polygon(cr, points);
}

Points sampleSpline(const Points& points, int steps) {
    Points samples;
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const auto [from, out, in, to] = spanOf(points, i, false);
        // The end of a span is left to the next one, so no joint is sampled twice. Four points
        // with 8 steps give 25 samples.
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const Vec2 middle = mix(out, in, t);
            // De Casteljau's construction: repeated mixing of the control points gives the point
            // at t.
            samples.push_back(mix(mix(mix(from, out, t), middle, t), mix(middle, mix(in, to, t), t), t));
        }
    }
    if (!points.empty()) samples.push_back(points.back());
    return samples;
}

}  // namespace skyclash::art
