// The layers that backdrops are built from.
#include "art/menus/backdrop.h"

#include <cmath>
#include <utility>

#include "art/scenery/scenery.h"

namespace skyclash::art::menu {

// Paints menu backdrops in layers, each laid straight onto what the context already holds, so the
// caller's order of calls decides what covers what. The distant arena fills the whole view and so
// has to come first. It ends with a vignette of its own, to which a second one would add.
Artwork backdropArtwork(Painter paint, double density) {
    return {.paint = std::move(paint), .density = density, .fillsFrame = true};
}

void paintDistantArena(cairo_t* cr, int arena, double darkness) {
    const Box covered = inset(menuView, -4);
    rectangle(cr, covered);
    fill(cr, night);
    blurred(cr, 4, [&] { paintLandscape(cr, arena, covered, {.y = 590, .height = 480}); });
    rectangle(cr, covered);
    {
        // Multiplied, the colours deepen toward violet where a plain veil would turn them grey.
        const Saved saved(cr);
        // The rectangle laid before the save is still the path here, since cairo keeps the path
        // out of its saved state.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        fill(cr, faded(rgb(0x3c2c9c), darkness));
    }
    rectangle(cr, covered);
    fill(cr, faded(night, darkness * 0.45));
    paintVignette(cr, 0.55);
}

void paintLetterbox(cairo_t* cr) {
    const Box top{menuView.left, 0, menuView.right, 100};
    const Box bottom{menuView.left, 423, menuView.right, menuView.bottom};
    rectangle(cr, top);
    fill(cr, downward(top, faded(night, 0.85), faded(night, 0)));
    rectangle(cr, bottom);
    fill(cr, faded(night, 0.78));
    polyline(cr, {{bottom.left, bottom.top}, {bottom.right, bottom.top}});
    stroke(cr, faded(haze, 0.7), 1);
}

void paintVignette(cairo_t* cr, double strength) {
    // Scaled so that the view spans -1 to 1, the round gradient becomes an ellipse: clear out to
    // 0.725, and near full strength at the corners, 1.41 from the middle.
    const Saved saved(cr, menuView.centre(), 0, {menuView.width() / 2, menuView.height() / 2});
    rectangle(cr, {-1.1, -1.1, 1.1, 1.1});
    fill(cr, Brush::radial({}, 1.45, {{0.5, faded(night, 0)}, {1, faded(night, strength)}}));
}

void paintHalftone(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
    constexpr double pitch = 9;
    const int reach = static_cast<int>(radius / pitch);
    const Saved saved(cr, centre, 32);
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec2 at{column * pitch, row * pitch};
            // Dots shrink from 4.05 at the centre, under half the pitch so that neighbours never
            // touch, to about 2 at half the radius. Past the radius the size turns negative, and
            // the test below drops those too.
            const double size = pitch * 0.45 * (1 - length(at) / radius);
            if (size > 0.25) circle(cr, at, size);
        }
    }
    fill(cr, colour);
}

void paintRays(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
    constexpr int rayCount = 26;
    // The fixed seed gives the same rays on every call.
    Dice dice(7);
    for (int ray = 0; ray < rayCount; ++ray) {
        const double angle = 360.0 * ray / rayCount + dice.spread(3);
        const double half = dice.between(0.8, 3.6);
        polygon(cr,
                {centre, centre + heading(angle - half) * radius, centre + heading(angle + half) * radius});
    }
    fill(cr, Brush::radial(centre, radius, {{0, colour}, {1, faded(colour, 0)}}));
}

void paintExtra(cairo_t* cr, const Extra& extra) {
    const auto paintHazed = [&] {
        // A negative scale mirrors the figure, and the absolute value keeps it upright.
        const Saved saved(cr, extra.at, 0, {extra.scale, std::abs(extra.scale)});
        paintFigure(cr, extra.look, extra.pose, extra.frame);
        // Only where the figure has just been painted.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Brush(faded(mix(extra.light, deepViolet, 0.72), extra.distance)).use(cr);
        cairo_paint(cr);
    };
    // The effects work on everything within the clip, so a tight one keeps them quick.
    const Saved saved(cr);
    const double side = 130 * std::abs(extra.scale);
    rectangle(cr, boxAround(extra.at, side, side));
    cairo_clip(cr);
    // The wide halo weakens with distance: 0.5 at a distance of 0.3, nothing at 0.8.
    haloed(cr, 16, faded(extra.light, 0.8 - extra.distance), [&] { haloed(cr, 3, extra.light, paintHazed); });
}

}  // namespace skyclash::art::menu
