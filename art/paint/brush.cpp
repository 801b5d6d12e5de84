// Wraps Cairo's patterns, fills and strokes.
#include "art/paint/brush.h"

#include "art/paint/path.h"

namespace skyclash::art {
namespace {

// Puts brushes on Cairo's current path. A Brush holds a pattern and sets it as the source; fill,
// stroke and fillOutlined then use the path up. This helper keeps the path after stroking, which
// lets fillOutlined fill the same shape again, while stroke has to clear it.
void strokeKeepingPath(cairo_t* cr, const Brush& brush, double width) {
    brush.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
}

}  // namespace

Brush::Brush(Colour colour) : Brush(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

// Takes over the caller's reference; copies of the brush share the pattern, and the last one frees
// it. A flat colour must come with no stops, since Cairo takes them only for gradients.
Brush::Brush(cairo_pattern_t* pattern, const std::vector<Stop>& stops)
    : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a);
    }
}

Brush Brush::linear(Vec2 from, Vec2 to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Brush Brush::radial(Vec2 centre, double radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

void Brush::use(cairo_t* cr) const {
    cairo_set_source(cr, pattern_.get());
}

void fill(cairo_t* cr, const Brush& brush) {
    brush.use(cr);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const Brush& brush, double width) {
    strokeKeepingPath(cr, brush, width);
    cairo_new_path(cr);
}

void fillOutlined(cairo_t* cr, const Brush& brush, double width, Colour outline) {
    // A stroke straddles the edge, so it is drawn at double width and the fill covers its inner
    // half.
    strokeKeepingPath(cr, outline, 2 * width);
    fill(cr, brush);
}

void fillShaded(cairo_t* cr, Colour colour, Vec2 towardLight) {
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> shape(cairo_copy_path(cr),
                                                                       cairo_path_destroy);
    const Saved saved(cr);
    cairo_clip_preserve(cr);
    fill(cr, shadowOf(colour));
    // The copy is added after the move, so it lands shifted toward the light; the clip trims it,
    // leaving the shadow bare on the far side.
    cairo_translate(cr, towardLight.x, towardLight.y);
    cairo_append_path(cr, shape.get());
    fill(cr, colour);
}

void glow(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
    glow(cr, centre, {radius, radius}, colour);
}

void glow(cairo_t* cr, Vec2 centre, Vec2 radii, Colour colour) {
    // A zero radius would give Cairo a scale it can't invert.
    if (radii.x <= 0 || radii.y <= 0) return;
    constexpr int steps = 10;
    std::vector<Stop> bell;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // Full at the centre, about 0.42 halfway, and level at both ends, so no rim shows.
        bell.push_back({t, faded(colour, (1 - t * t) * (1 - t * t) * (1 - t * t))});
    }
    const Saved saved(cr, centre, 0, radii);
    circle(cr, {}, 1);
    fill(cr, Brush::radial({}, 1, bell));
}

}  // namespace skyclash::art
