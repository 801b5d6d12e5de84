// The pieces that the ruins are built of, and what grows on them. All are lit from the left.
#include "art/scenery/arenas/masonry.h"

#include <cmath>

#include "art/scenery/ground.h"

namespace skyclash::art::scenery {

// Small painters for marble ruins and plants, which build a cairo path, fill it and leave nothing
// behind for the next piece. Columns, lintels and the temple share this palette, and the temple is
// put together from the column and lintel painters. Ivy and columns vary with their position
// rather than with a shared source of chance, so a piece keeps its look wherever it comes in the
// painting order.
Palette marble() {
    return Palette::of({0x545c9c, 0x7c84bc, 0xb0b0d4, 0xe8dcd4, 0xfff6e0});
}

void paintShrub(cairo_t* cr, Vec2 centre, double radius) {
    paintFoliage(cr, centre, radius, Palette::of({0x2c5870, 0x3c7c68, 0x74ac60, 0xcce088}));
}

void paintIvy(cairo_t* cr, Vec2 from, double width, double drop) {
    Dice dice(static_cast<int>(from.x));
    for (int strand = 0; strand * 5 < width; ++strand) {
        const double x = from.x + dice.between(0, width);
        // Leaves are 2 apart, so halving keeps a strand within `drop`. A very short drop gives no
        // leaves, and then the division by `leaves` below is not reached.
        const int leaves = static_cast<int>(drop * easeIn(dice.between(0.3, 1)) / 2);
        for (int leaf = 0; leaf < leaves; ++leaf) {
            const Vec2 at{x + 2.5 * swell(x, leaf / 9.0) + dice.spread(1.4), from.y + leaf * 2};
            ellipse(cr, at, Vec2{2.3, 1.3} * (1 - 0.5 * leaf / leaves), dice.between(0, 180));
            fill(cr, mix(rgb(0x387068), rgb(0x9cc870), dice.roll()));
        }
    }
}

void paintColumn(cairo_t* cr, Vec2 foot, double half, double height, bool whole) {
    const Saved saved(cr, foot);
    const Palette tones = marble();
    // Zero makes the top flat. For a broken column it lowers the right side by a whole half width
    // and leaves a splinter on the left.
    const double jag = whole ? 0 : half;
    polygon(cr, {{-half, 0},
                 {-half * 0.86, -height},
                 {-half * 0.3, -height - jag * 0.5},
                 {0, -height + jag * 0.2},
                 {half * 0.4, -height + jag * 0.1},
                 {half * 0.86, -height + jag},
                 {half, 0}});
    washPath(cr, [&](Vec2 at) {
        // Turns the place across the shaft into an angle around it. The divisor shrinks to 0.86 at
        // the top, like the outline, and the clamp keeps `asin` within its domain at the edges.
        const double round = std::asin(std::clamp(at.x / (half * (1 + 0.14 * at.y / height)), -1.0, 1.0));
        // Joints between the drums, 3.1 half widths apart and bent by the square of x to suggest
        // roundness.
        const double drum = bell(std::fmod(-at.y + at.x * at.x / (half * 9), half * 3.1) - half, 0.5);
        const double stain = banded(fractal(at.x / 9 + foot.x, at.y / 16, 3), 2, 0.2);
        // The fluting fades out on thin columns: it is full from a half width of 8 and gone at 2.
        return tones(0.56 - 0.36 * banded(std::sin(round + 0.1), 2, 0.6) +
                     0.1 * std::sin(round * 13) * ramp(2, 8, half) + 0.06 * stain - 0.25 * drum);
    });
    cairo_new_path(cr);
    const auto slab = [&](double width, double top, double bottom, double rounding) {
        roundedBox(cr, {-half * width, top, half * width, bottom}, half * rounding);
        const Brush shade =
            Brush::linear({-half * width, 0}, {half * width, 0},
                          {{0, tones(1)}, {0.55, tones(0.72)}, {0.7, tones(0.42)}, {1, tones(0.28)}});
        shade.use(cr);
        // The box is kept in the path because the crescent is painted into the same shape.
        cairo_fill_preserve(cr);
        paintCrescent(cr, {0, -half * 0.1}, faded(tones(0), 0.6));
        cairo_new_path(cr);
    };
    slab(1.22, -half * 0.95, -half * 0.5, 0.22);
    slab(1.45, -half * 0.55, 0, 0.04);
    if (!whole) return;
    slab(1.12, -height, -height + half * 0.5, 0.24);
    slab(1.4, -height - half * 0.45, -height + 0.2, 0.04);
}

void paintLintel(cairo_t* cr, const Box& box) {
    craggy(cr,
           {{box.left, box.bottom},
            {box.left - 2, box.top},
            {box.right - box.height(), box.top},
            {box.right, box.bottom}},
           box.height() * 0.04);
    carve(cr, {.tones = Palette::of({0x7c84bc, 0xb8b4d4, 0xe8dcd4, 0xfff6e0}),
               .rim = white,
               .towardLight = {-0.3, -0.9},
               .facet = {40, 20}});
    const double pitch = box.height() * 0.45;
    // Stops three pitches early, clear of the slanted broken end. A box 60 by 7 has a pitch of
    // 3.15 and gets 16 teeth.
    for (int tooth = 1; (tooth + 3) * pitch < box.width(); ++tooth) {
        rectangle(cr, Box::at(box.left + tooth * pitch, box.top + pitch * 0.7, pitch * 0.45, pitch * 0.6));
    }
    fill(cr, faded(marble()(0.1), 0.55));
}

void paintTemple(cairo_t* cr) {
    // The last column is broken off at 20 instead of 36, and the lintel ends before it.
    for (int column = -2; column <= 2; ++column)
        paintColumn(cr, {column * 15.0, 0}, 3.4, column == 2 ? 20 : 36, column != 2);
    paintLintel(cr, {-36, -44, 24, -37});
    polygon(cr, {{-39, -44}, {0, -59}, {8, -55}, {6, -50}, {14, -44}});
    fillShaded(cr, marble()(0.85), {0, -1.5});
}

}  // namespace skyclash::art::scenery
