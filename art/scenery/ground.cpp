// What is near enough to touch: the ground underfoot, and the rocks and plants on it.
#include "art/scenery/ground.h"

#include <cmath>

#include "art/scenery/layout.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Draws the ground and what lies on it, mostly by passing a shape along as the current cairo path.
// craggy and lump only build a path for the caller to use, paintCrescent draws with it and puts it
// back, and carve and paintGround use it up and clear it. Boulders, tufts and craggy outlines seed
// their dice from their place, so each looks the same in every painting but changes shape when
// moved.
Dice diceFor(Vec2 place) {
    return Dice(static_cast<int>(place.x * 131 + place.y * 7));
}

Box pathExtents(cairo_t* cr) {
    Box box;
    cairo_path_extents(cr, &box.left, &box.top, &box.right, &box.bottom);
    return box;
}

}  // namespace

void paintGround(cairo_t* cr, double roughness, Colour edgeLight,
                 const std::function<Colour(Vec2 at, Vec2 plan)>& colourAt) {
    // The outline starts with the two bottom corners, right then left, so that the edge can follow
    // from left to right without crossing itself.
    Points outline{{landscape.right, landscape.bottom}, {landscape.left, landscape.bottom}};
    for (int step = 0; step * 2 <= landscape.width(); ++step) {
        const double x = landscape.left + step * 2;
        outline.push_back(
            {x, brink + roughness * (banded(fractal(x / 70, 0.5, 2), 2, 0.25) + 0.25 * swell(x / 9, 3.5))});
    }
    polygon(cr, outline);
    // Foreshortening makes the ground's lines thinner than a texel, so each texel takes two looks.
    constexpr Vec2 apart{0.1, 0.15};
    washPath(cr, [&](Vec2 at) {
        return mix(colourAt(at, onGround(at - apart)), colourAt(at, onGround(at + apart)), 0.5);
    });
    // Moving the shape down by 0.9 leaves a thin strip along the top, which becomes the lit edge.
    // The path is still there afterwards and must be cleared, or it would join the next shape.
    paintCrescent(cr, {0, 0.9}, faded(edgeLight, 0.6));
    cairo_new_path(cr);
}

// The place is warped a little before the cell is looked up, so slabs do not have ruler-straight
// sides. Edge distances come back in cells and are multiplied by the size to compare them with the
// joint's width. The bevel takes its sign from the way the side faces, so opposite sides of a slab
// get light and shade.
Slab slabAt(Vec2 plan, double size, double disorder, double jointWidth) {
    const Vec2 wobble = Vec2{fractal(plan.x / 17, plan.y / 17, 2), swell(plan.x / 13 + 9, plan.y / 21)} * 1.5;
    const Cell cell = cellAt((plan.x + wobble.x) / size, (plan.y + wobble.y) / size, disorder);
    // Joints that run across the view are foreshortened, and would vanish if they were not drawn wider.
    const double width = jointWidth * (1 + 1.3 * std::abs(cell.outward.y));
    const double edge = cell.edge * size;
    const double bevel = smoothRamp(width * 1.3 + 2.4, width * 1.3 + 1, edge) * cell.outward.y;
    const double stain = banded(fractal(plan.x / 26 + cell.lot * 50, plan.y / 20, 4), 2, 0.2);
    return {.tone = (cell.lot - 0.5) * 0.8 + 0.3 * stain + 0.8 * bevel,
            .joint = smoothRamp(width * 1.3 + 0.2, width * 0.6, edge) * ramp(0, 0.3, jointWidth),
            .cell = cell};
}

// Fills the part of the path that a shifted copy of it does not cover, so the crescent appears on
// the side opposite to the shift. A box and the copy under the even-odd rule select everything
// outside the copy, and the clip keeps that within the original. Clipping consumes the path, hence
// the saved one.
void paintCrescent(cairo_t* cr, Vec2 shift, const Brush& brush) {
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(cr),
                                                                      cairo_path_destroy);
    const Box box = pathExtents(cr);
    {
        const Saved saved(cr);
        cairo_clip(cr);
        rectangle(cr, {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
        {
            // Only the appending needs the shift. Points are placed when they are added, so ending
            // it here does not move them.
            const Saved shifted(cr, shift);
            cairo_append_path(cr, path.get());
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill(cr, brush);
    }
    cairo_append_path(cr, path.get());
}

// Needs a current path with some width and height, as both are divisors below. Each point gets a
// tone from where it lies in the shape, from coarse and fine facets and from optional strata. With
// light from {-0.4, -0.9}, the upper left corner starts at 0.78 and the lower right at 0.13.
void carve(cairo_t* cr, const Stone& stone) {
    const Box box = pathExtents(cr);
    const auto faceTone = [&](Vec2 at, double fineness) {
        const Cell cell =
            cellAt((at.x + 0.2 * at.y) * fineness / stone.facet.x, at.y * fineness / stone.facet.y);
        const double slant = smoothRamp(0.2, 0.17, cell.edge - 0.25 * cell.lot + 0.08);
        return 0.17 * slant * dot(cell.outward, stone.towardLight) + 0.16 * (cell.lot - 0.5);
    };
    washPath(cr, [&](Vec2 at) {
        const Vec2 place{(at.x - box.centre().x) / box.width(), (at.y - box.centre().y) / box.height()};
        const double face = faceTone(at, 1);
        // The facet tone shifts the bed, so the strata break where one face meets the next.
        const double bed = at.y + 0.07 * at.x + 16 * face + 2 * swell(at.x / 24, at.y / 24);
        const double beds =
            stone.strata > 0 ? stone.strata * banded(fractal(bed / 13, at.x / 400, 3), 2, 0.15) : 0;
        return stone.tones(0.45 + 0.5 * dot(place, stone.towardLight) + face + 0.25 * faceTone(at, 2.3) +
                           beds);
    });
    const double bulk = std::min({box.width(), box.height(), 70.0});
    // A shift towards the light darkens the far side; the negative ones that follow lighten the
    // near side. The cap of 70 on bulk keeps these bands from growing too broad on large rocks.
    paintCrescent(cr, stone.towardLight * (bulk * 0.22), faded(stone.tones(0), 0.45));
    for (const double depth : {-0.05, -0.13}) {
        paintCrescent(cr, stone.towardLight * (bulk * depth), faded(stone.tones(1), 0.2));
    }
    paintCrescent(cr, stone.towardLight * -1.1, stone.rim);
    cairo_new_path(cr);
}

void craggy(cairo_t* cr, const Points& corners, double roughness) {
    Dice dice = diceFor(corners.front());
    Points outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        // The 1 keeps every corner even on short sides. At a roughness of 0.7 a side of 22 gets 8
        // points. Roughness must be above zero and the list of corners not empty.
        const int kinks = 1 + static_cast<int>(length(next - corners[i]) / (roughness * 4));
        for (int kink = 0; kink < kinks; ++kink) {
            const Vec2 jolt{dice.spread(roughness), dice.spread(roughness)};
            outline.push_back(mix(corners[i], next, static_cast<double>(kink) / kinks) + jolt);
        }
    }
    polygon(cr, outline);
}

void lump(cairo_t* cr, Vec2 centre, Vec2 radii, Dice& dice) {
    constexpr int sides = 8;
    Points outline;
    for (int side = 0; side < sides; ++side) {
        // Corners are 45 degrees apart and stray by at most 18, so they stay in order and the
        // outline cannot fold over.
        const Vec2 out = heading(360.0 * side / sides + dice.spread(18)) * dice.between(0.72, 1.1);
        outline.push_back(centre + Vec2{out.x * radii.x, out.y * radii.y});
    }
    polygon(cr, outline);
}

void paintFootShadow(cairo_t* cr, Vec2 foot, double half) {
    glow(cr, foot, {half * 2.2, 1 + std::sqrt(half) * 1.7}, rgb(0x141038, 0.55));
}

void paintBoulder(cairo_t* cr, Vec2 foot, double size, const Stone& stone) {
    Dice dice = diceFor(foot);
    paintFootShadow(cr, foot - Vec2{stone.towardLight.x * size * 0.35, 0}, size);
    Points outline;
    for (const Vec2 corner :
         Points{{-1, 0}, {-0.9, -0.45}, {-0.45, -0.9}, {0.3, -0.95}, {0.8, -0.5}, {1, 0}, {0.1, 0.12}}) {
        outline.push_back(foot +
                          Vec2{corner.x + dice.spread(0.16), corner.y * dice.between(0.7, 1.2)} * size);
    }
    polygon(cr, outline);
    Stone cut = stone;
    cut.facet = {size * 0.9, size};
    // Small stones get a fainter rim, half strength at size 4, or the light would swallow them.
    cut.rim = faded(stone.rim, ramp(0, 8, size));
    carve(cr, cut);
}

void paintRubble(cairo_t* cr, int count, const Stone& stone) {
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 foot = dice.within(band(brink + 4, landscape.bottom));
        // The fourth power makes most stones small: a roll of 0.5 gives 1.16, the largest possible
        // is 3.6, both before scaling by distance.
        const double size = (1 + 2.6 * std::pow(dice.roll(), 4)) * scaleAt(foot.y);
        paintBoulder(cr, foot, size, stone);
        if (dice.chance(0.5))
            paintBoulder(cr, foot + Vec2{dice.spread(4) * size, size * 0.5}, size * 0.55, stone);
    }
}

void paintTuft(cairo_t* cr, Vec2 foot, double height, Colour root, Colour tip) {
    Dice dice = diceFor(foot);
    // One gradient spans the full height for all blades, so short ones never reach the tip colour,
    // and the clear start lets them grow out of the ground without a hard line.
    const Brush blades =
        Brush::linear(foot, foot - Vec2{0, height}, {{0, faded(root, 0)}, {0.14, root}, {1, tip}});
    for (int blade = 0; blade < 11; ++blade) {
        const double lean = dice.spread(1);
        const double tall = height * dice.between(0.5, 1);
        const Vec2 base = foot + Vec2{lean * height * 0.25, 0};
        ribbon(cr,
               {base, base + Vec2{lean * 0.2, -0.55} * tall,
                base + Vec2{lean * 0.7 + 0.15, -1 + 0.25 * lean * lean} * tall},
               {height * 0.045, height * 0.035, 0});
        fill(cr, blades);
    }
}

void paintFoliage(cairo_t* cr, Vec2 centre, double radius, const Palette& leaves) {
    const std::vector<Lobe> lobes{{centre, radius},
                                  {centre + Vec2{0.85, 0.3} * radius, radius * 0.7},
                                  {centre + Vec2{-0.8, 0.35} * radius, radius * 0.6}};
    const auto colourOf = [&](double tone, Vec2 at) {
        // Leaves grow more slowly than the clump: a radius of 10 gives a grain 2.7 wide, a radius
        // of 20 only 3.9.
        const double leaf = billows(at.x / (1.5 + radius * 0.12), at.y / (1.2 + radius * 0.1), 1);
        return leaves(banded(tone + 0.3 * (leaf - 0.4), 4, 0.3));
    };
    paintHeap(cr, lobes, {.squash = 0.7, .raggedness = 0.6, .colourOf = colourOf});
}

}  // namespace skyclash::art::scenery
