// Arena 2: a frozen lake at the foot of a glacier, under an aurora.
#include <array>
#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Paints a night landscape of ice from back to front, and a lone crystal cluster as its marker;
// the constant at the end hands over both. `paintGlacier` lays down sky, aurora, two mountain
// ranges and the broken ice front before the lake, because the lake copies what is already on the
// canvas and mirrors it. Crystals and drifting flecks follow, and so have no reflection. Distance
// is shown by mixing colours towards one shared haze, and light falls from the middle on both
// sides.
constexpr Colour frost = rgb(0x9cecff);
constexpr Colour nightHaze = rgb(0x4a8cb4);

void paintSky(cairo_t* cr) {
    const Palette night{{210, rgb(0x0e1440)},
                        {420, rgb(0x182664)},
                        {570, rgb(0x1b3c74)},
                        {660, rgb(0x2f7496)},
                        {720, rgb(0x6ab8bc)}};
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) { return night(at.y); });
    paintStars(cr, 1500, 720);
}

/// A curtain is a great many upright rays along a winding hem. Where the hem doubles back they pile up.
void paintCurtain(cairo_t* cr, const Points& hem, double height, double strength) {
    const Points path = sampleSpline(hem, 260);
    // Starting from the hem's own height gives the curtains different ray patterns, since the
    // swells below are read along this length.
    double along = hem.front().y;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double step = length(path[i] - path[i - 1]);
        along += step;
        // A slow swell makes broad folds and a fast one the single rays; the clamp leaves dark
        // gaps and full peaks.
        const double rays = unit(0.55 + 0.4 * swell(along / 46, 0.5) + 0.26 * swell(along / 7, 4.5));
        const double share = static_cast<double>(i) / static_cast<double>(path.size());
        // The strength goes with the length of the step, so the light per stretch of hem does not
        // depend on how closely the spline was sampled. The first and last 12% of the curtain fade
        // out.
        const double alpha = strength * step * rays * smoothRamp(0, 0.12, std::min(share, 1 - share));
        const Vec2 foot = path[i] + Vec2{0, 3 * swell(along / 22, 8.5)};
        // Rays lean towards the middle as they rise, by 0.2 sideways for each unit of height at
        // 500 from it. Bright rays are also taller, up to 1.15 of the given height against 0.55
        // for the faintest.
        const Vec2 top = foot + Vec2{(middle - foot.x) * 0.0004, -1} * (height * (0.55 + 0.6 * rays));
        polyline(cr, {foot, top});
        // Both ends of the gradient are transparent, so a ray has no hard foot or tip.
        stroke(cr,
               Brush::linear(foot, top,
                             {{0, rgb(0x40ffb0, 0)},
                              {0.06, rgb(0x9cffc8, alpha)},
                              {0.2, rgb(0x28f0a0, alpha * 0.7)},
                              {0.48, rgb(0x28a0d8, alpha * 0.4)},
                              {0.74, rgb(0xa048e8, alpha * 0.3)},
                              {1, rgb(0xc040c0, 0)}}),
               3);
    }
}

void paintAurora(cairo_t* cr) {
    shining(cr, [&] {
        glow(cr, {900, 540}, {620, 190}, rgb(0x20c0a0, 0.22));
        blurred(cr, 2, [&] {
            // Overlapping rays must add up to show the bright folds. With the usual operator they
            // would cover one another instead.
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            paintCurtain(cr,
                         {{100, 420},
                          {330, 500},
                          {520, 478},
                          {700, 520},
                          {860, 560},
                          {800, 590},
                          {930, 604},
                          {1090, 570},
                          {1050, 540},
                          {1240, 500},
                          {1440, 530},
                          {1700, 440}},
                         150, 0.29);
            paintCurtain(cr,
                         {{380, 330},
                          {620, 400},
                          {830, 380},
                          {1010, 440},
                          {960, 470},
                          {1180, 430},
                          {1400, 350},
                          {1680, 330}},
                         160, 0.22);
            paintCurtain(cr, {{300, 600}, {560, 580}, {760, 636}, {1000, 650}, {1300, 600}, {1560, 620}}, 70,
                         0.16);
        });
    });
}

void paintRange(cairo_t* cr, std::span<const Mass> peaks, double foot, double haze) {
    const Palette snow = Palette::of({0x23397c, 0x3a5aa0, 0x6aa0cc, 0xb0e8ec, 0xe4fff8});
    const Palette rock = Palette::of({0x141e58, 0x243c80, 0x3c68a4});
    const auto colourOf = [&](const Spot& spot) {
        const double light = banded(spot.light, 5, 0.4);
        // Bare rock takes at most 0.75 of the colour. The switch lies between 0.45 and 0.48, so
        // the snow ends in a crisp edge, which the slanted noise frays.
        const double bare =
            0.75 *
            smoothRamp(0.48, 0.45,
                       spot.level + 0.06 * fractal(spot.at.x / 9, (spot.at.y + spot.at.x * 0.4) / 5, 2));
        // Haze thickens towards the foot of the range: it is the given amount above a height of 90
        // and 0.45 more below 10, which hides the far peaks almost entirely at their base.
        return mix(mix(snow(light), rock(light), bare), nightHaze,
                   unit(haze + 0.45 * smoothRamp(90, 10, spot.height)));
    };
    paintRelief(cr, {.area = band(foot - 300, foot),
                     .depth = 190,
                     .tilt = 0.12,
                     .sunX = 900,
                     .sunSlope = 0.4,
                     .heightAt = [&](Vec2 plan) { return craggyPeaks(peaks, plan, 64); },
                     .colourOf = colourOf});
}

/// A leaning block of blue ice under a cap of snow.
void paintSerac(cairo_t* cr, Vec2 foot, double height, double haze, Dice& dice) {
    const auto hazy = [&](std::uint32_t colour) { return mix(rgb(colour), nightHaze, haze); };
    // Facets grow with the block, and the light comes from the side of the middle.
    const Stone ice{
        .tones = {{0, hazy(0x1c3c88)}, {0.35, hazy(0x286cb4)}, {0.65, hazy(0x4cacd8)}, {1, hazy(0xa8ecf4)}},
        .rim = faded(frost, 0.3),
        .towardLight = {foot.x < middle ? 0.9 : -0.9, 0.3},
        .facet = {8 + height * 0.2, 14 + height * 0.6}};
    const double half = (10 + height * 0.3) * dice.between(0.8, 1.5);
    // The two feet come first, then the top from left to right. The top points are at least 0.5
    // apart before the dice move them by 0.15, so they keep their order and the outline does not
    // fold over.
    Points outline{foot + Vec2{half * 1.1, 0}, foot - Vec2{half * 1.1, 0}};
    for (const double across : {-0.9, -0.4, 0.3, 0.85}) {
        // Squaring `across` lowers the shoulders: at 0.9 from the centre the top loses about a
        // fifth of its height.
        outline.push_back(foot + Vec2{half * (across + dice.spread(0.15)),
                                      -height * dice.between(0.8, 1.1) * (1 - 0.25 * across * across)});
    }
    craggy(cr, outline, 1.2);
    carve(cr, ice);
    // The outline is laid down again because the snow needs a path of its own after the carving.
    craggy(cr, outline, 1.2);
    washPath(cr, [&](Vec2 at) {
        // The edge of the snow cap, about 0.82 of the way up. It wavers with the noise and hangs
        // lower at the sides, since a larger y is further down.
        const double snowLine =
            foot.y - height * (0.82 + 0.11 * fractal(at.x / 13, foot.x, 2)) + 0.12 * std::abs(at.x - foot.x);
        const Colour snow = mix(hazy(0x78a0d8), hazy(0xd0f0fc),
                                smoothRamp(-0.5, 0.1, (at.x - foot.x) * ice.towardLight.x / half));
        const Colour depths = hazy(0x1c4c98);
        // Below the snow line lies a see-through blue that thickens towards the foot, so the
        // carved facets still show.
        return mix(faded(depths, 0.55 * ramp(foot.y - height * 0.7, foot.y, at.y)), snow,
                   ramp(0.4, -0.4, at.y - snowLine));
    });
    cairo_new_path(cr);
}

/// The glacier's front breaks up into the lake, and rises away from the middle.
void paintIceFront(cairo_t* cr) {
    Dice dice(6);
    // Ranks go from back to front. Later ones are lower, thinner in number and less hazy: the last
    // has 0.34 of the height and about a third of the blocks.
    for (const double rank : {0.0, 1.0, 2.0}) {
        for (int block = 0; block < 58; ++block) {
            // Blocks are 25.5 apart and move by less than half of that, so neighbours do not
            // change places.
            const double x = landscape.left + (block + dice.spread(0.45)) * 25.5;
            const double height = (15 + 112 * smoothRamp(70, 720, std::abs(x - middle))) * (1 - 0.33 * rank) *
                                  dice.between(0.65, 1.15);
            // `paintSerac` draws from the same dice, so an extra roll in either function reshapes
            // the blocks that follow.
            if (dice.chance(1 - 0.33 * rank))
                paintSerac(cr, {x, brink - 2 + 2 * rank}, height, 0.45 - 0.18 * rank, dice);
        }
    }
}

void paintLake(cairo_t* cr) {
    // A copy of the canvas above the ice, taken before the lake is painted. Anything that should
    // be mirrored must be there by now.
    Sheet above(cr, band(landscape.top, brink), 1);
    above.copyFrom(cr);
    const Palette ice = Palette::of({0x0e1e52, 0x173c7c, 0x2a68a4, 0x58a4cc, 0xb0ecf8});
    const Palette snow = Palette::of({0x2c4488, 0x4c6cb0, 0x80a8d8, 0xb4dcf0, 0xe4fcff});
    paintGround(cr, 0.6, rgb(0xc8f4ff, 0.6), [&](Vec2 at, Vec2 plan) {
        const double far = ramp(910, 735, at.y);
        const Slab floe = slabAt(plan, 95, 1, 0.5 + 0.3 * swell(plan.x / 70, plan.y / 70));
        const Slab crazing = slabAt(plan, 31, 1, 0.5 * swell(plan.x / 90 + 5, plan.y / 90));
        // Shade in the cracks, within 16 units of a border and on one side of the floe only.
        // Multiplying by 95 turns the cell's measure back into ground units.
        const double deepCrack = ramp(16, 0, floe.cell.edge * 95) * unit(floe.cell.outward.y);
        // Rows are mirrored at the brink and squeezed: 40 below it shows what is 60 above, moved
        // by a different amount for each floe, so the reflection breaks at the joints.
        const Vec2 mirrored{at.x + 2.5 * swell(plan.x / 40, plan.y / 3),
                            brink - (at.y - brink) * 1.5 + 10 * floe.cell.lot};
        Colour colour =
            mix(ice(0.1 + 0.55 * far + 0.06 * floe.tone + 0.2 * deepCrack), above.at(mirrored), 0.42);
        colour = mix(colour, rgb(0xc0f4ff), 0.34 * floe.joint + 0.16 * crazing.joint);
        // Depth of the drifted snow, with bare ice below zero. The ramp adds up to 0.9 from 520
        // out, so the sides lie under snow and the middle stays mostly clear.
        const auto drift = [&](double y) {
            return fractal(plan.x / 150, y / 95, 3) + 0.9 * ramp(230, 520, std::abs(plan.x)) - 0.26;
        };
        const double depth = drift(plan.y);
        // Compares the depth with that 4 units further on to light the drift. Level snow gives
        // 0.5, and a difference of 0.05 gives 0.8.
        const double slope = unit(0.5 + 6 * (depth - drift(plan.y + 4)));
        // A thin dusting of up to 0.2 leads up to the drift, which then covers the ice completely
        // within a depth of 0.03, so its edge is sharp.
        return mix(colour, snow(0.02 + 0.5 * far + 0.24 * banded(slope, 3, 0.5)),
                   0.2 * ramp(-0.25, 0, depth) + 0.8 * ramp(0, 0.03, depth));
    });
}

void paintCrystal(cairo_t* cr, Vec2 foot, double height, double degrees) {
    // Scaled so that the faces below are drawn in a unit box, with the foot at 0 and the tip at
    // -1. A crystal 100 high gets a half width of 10.
    const Saved saved(cr, foot, degrees, {2.5 + height * 0.075, height});
    struct Face {
        Points outline;
        Colour low;
        Colour high;
    };
    // The first entry is the whole silhouette and must stay first. The others cover it except for
    // a strip that serves as the left face.
    const std::array<Face, 5> faces{{
        {{{-0.8, 0}, {-1, -0.8}, {0.1, -1}, {1, -0.83}, {0.8, 0}}, rgb(0x1c3c8c), rgb(0x4478c8)},
        {{{-0.3, 0}, {-0.35, -0.77}, {0.5, -0.79}, {0.4, 0}}, rgb(0x58d0ec), rgb(0x4c98dc)},
        {{{0.4, 0}, {0.5, -0.79}, {1, -0.83}, {0.8, 0}}, rgb(0x4cb0e0), rgb(0xb8f4ff)},
        {{{-0.35, -0.77}, {0.1, -1}, {0.5, -0.79}}, rgb(0x4c98dc), rgb(0xb0e8fc)},
        {{{0.5, -0.79}, {0.1, -1}, {1, -0.83}}, frost, white},
    }};
    for (const Face& face : faces) {
        polygon(cr, face.outline);
        fill(cr, Brush::linear({0, 0}, {0, -1}, {{0, face.low}, {1, face.high}}));
    }
    // Two slanted glints across the middle face, filled in one go after the loop.
    for (const double y : {-0.3, -0.52}) {
        polygon(cr, {{-0.32, y}, {0.45, y - 0.09}, {0.45, y - 0.09 + y * 0.07}, {-0.32, y * 1.07}});
    }
    fill(cr, faded(white, 0.22));
}

void paintCluster(cairo_t* cr, Vec2 foot, double height, double lean) {
    // The faces are brightest on the right, so clusters to the right of the middle are mirrored to
    // turn that side inwards.
    const Saved saved(cr, foot, 0, {foot.x < middle ? 1.0 : -1.0, 1});
    glow(cr, {0, -height * 0.15}, height * 0.55, faded(frost, 0.25));
    // Seeded by the height, so two clusters of equal whole height would get the same proportions.
    Dice dice(static_cast<int>(height));
    paintCrystal(cr, {-height * 0.07, 0}, height * dice.between(0.5, 0.8), lean + dice.between(10, 20));
    paintCrystal(cr, {0, 0}, height, lean);
    paintCrystal(cr, {height * 0.05, 0}, height * dice.between(0.25, 0.5), lean - dice.between(16, 34));
    paintCrystal(cr, {-height * 0.08, 1}, height * dice.between(0.2, 0.35), dice.between(35, 55));
    // A heap of snow painted last hides the feet of the crystals, and its lower edge fades into
    // the ground.
    const double heap = 6 + height * 0.17;
    blob(
        cr,
        {{-heap * 1.2, 3}, {-heap * 0.5, -heap * 0.16}, {heap * 0.3, -heap * 0.12}, {heap * 1.1, 3}, {0, 5}});
    fill(cr, Brush::linear({0, -heap * 0.2}, {0, 5},
                           {{0, rgb(0xd4f4fc)}, {0.75, rgb(0x8cb4e0)}, {1, rgb(0x80a8d8, 0)}}));
}

void paintGlacier(cairo_t* cr) {
    constexpr auto far = std::to_array<Mass>({
        {330, 130, 120, 170},
        {540, 130, 110, 130},
        {815, 120, 70, 70},
        {890, 130, 60, 50},
        {975, 120, 76, 84},
        {1290, 130, 120, 170},
        {1480, 130, 110, 130},
    });
    constexpr auto near = std::to_array<Mass>({
        {220, 150, 170, 250},
        {440, 140, 130, 170},
        {655, 150, 112, 150},
        {722, 120, 70, 96},
        {1152, 150, 122, 178},
        {1082, 120, 70, 108},
        {1370, 140, 120, 160},
        {1560, 150, 170, 260},
    });
    paintSky(cr);
    paintAurora(cr);
    // The far range has more haze and a higher foot than the near one, which is painted over it.
    paintRange(cr, far, 722, 0.54);
    paintRange(cr, near, 742, 0.24);
    paintMist(cr, 700, 24, rgb(0x68acd0, 0.6));
    paintIceFront(cr);
    paintLake(cr);
    paintMist(cr, 742, 6, rgb(0xb8ecf8, 0.45));
    for (const auto& [foot, height] : std::to_array<Prop>({{{262, 764}, 120},
                                                           {{420, 756}, 58},
                                                           {{1400, 757}, 72},
                                                           {{1552, 768}, 140},
                                                           {{350, 856}, 60},
                                                           {{1466, 860}, 52}})) {
        // Taller clusters lean more: 120 high gives about -19 degrees. The mirroring in
        // `paintCluster` makes the two sides lean symmetrically.
        paintCluster(cr, foot, height, -0.16 * height);
    }
    paintMotes(cr, band(400, 900), 300, {0.3, 0.2}, rgb(0xe0f8ff, 0.7));
}

void paintIceSpire(cairo_t* cr) {
    paintCluster(cr, {}, 172, 0);
}

}  // namespace

const Place glacier{.paint = paintGlacier,
                    .paintMarker = paintIceSpire,
                    .wallLight = frost,
                    .air = rgb(0x88c0dc, 0.09),
                    .bloomThreshold = 0.72,
                    .postcard = {900, 620, 400}};

}  // namespace skyclash::art::scenery
