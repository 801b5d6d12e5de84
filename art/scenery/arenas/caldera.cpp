// Arena 3: a shelf of basalt on the lava lake of a caldera, with the inner cone erupting.
#include <array>
#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Paints a lava landscape in layers on one cairo context, and a separate burning column as its
// marker. The constant at the end hands both painters to the rest of the program. `paintCaldera`
// runs from the far sky to the near columns, and since later layers cover earlier ones, its order
// of calls is the order of depth. The layers keep no state between them; they agree through shared
// constants such as the vent and the shore line, and through shared palettes. Scatter comes from
// dice with fixed seeds.
constexpr Vec2 vent{985, 592};
constexpr Colour fireLight = rgb(0xff7a2c);
// Height on the canvas where the lake starts. The rim and the cone are painted a few units past it
// and the lake fades in over the first 5, so no gap shows at the seam.
constexpr double shore = 712;

Palette lava() {
    return Palette::of({0x48142c, 0xa01c24, 0xee4a1c, 0xff9a28, 0xffe488});
}

Stone basalt() {
    return {.tones = Palette::of({0x160e22, 0x281830, 0x40243c, 0x6a3040, 0xb04c38}),
            .rim = rgb(0xff9a48),
            .towardLight = {0.9, -0.3},
            .facet = {10, 40}};
}

void paintSky(cairo_t* cr) {
    const Palette smoke{{210, rgb(0x261434)},
                        {420, rgb(0x4c1c40)},
                        {560, rgb(0x7c263c)},
                        {650, rgb(0xc8483c)},
                        {720, rgb(0xf88444)}};
    // The glow of the fire adds 0.6 at the vent and about 0.22 at a distance of 120.
    wash(cr, band(landscape.top, brink + 20),
         [&](Vec2 at) { return lit(smoke(at.y), fireLight, 0.6 * std::exp(-length(at - vent) / 120)); });
    const Palette ash = Palette::of({0x381838, 0x58203e, 0x8c2c3c, 0xe05a3c});
    // Clouds darken with height, and those low down are lit from beneath: at y 170 the tone is cut
    // to 0.3 of itself, while at 560 it is whole and gains about 0.16.
    const auto pall = [&](double tone, Vec2 at) {
        return ash(tone * ramp(0, 560, at.y) + 0.35 * ramp(480, 660, at.y));
    };
    paintOvercast(cr, {.area = band(170, 660), .cover = 0.56, .seed = 21, .colourOf = pall});
}

void paintEruption(cairo_t* cr) {
    Dice dice(12);
    std::vector<Lobe> plume;
    const Points rise =
        sampleSpline({vent, {972, 545}, {930, 490}, {850, 430}, {720, 375}, {540, 330}, {320, 290}}, 11);
    for (const Vec2 at : rise) {
        // The ramp keeps the smoke narrow where it leaves the crater: the girth is 13 at the vent,
        // about 25 at a distance of 65 and 48 at 130. Beyond that it grows with the square root.
        const double girth = 13 + 3.1 * std::sqrt(length(at - vent)) * ramp(0, 130, length(at - vent));
        plume.push_back(
            {at + Vec2{dice.spread(girth * 0.8), dice.spread(girth * 0.7)}, girth * dice.between(0.6, 1.05)});
    }
    const Palette smoke = Palette::of({0x22142c, 0x3a1c38, 0x66263e, 0xb43c3a, 0xff7c38, 0xffd070});
    const auto colourOf = [&](double tone, Vec2 at) {
        const double heat = std::exp(-length(at - vent) / 130);
        // The squared heat confines the fiery end of the palette to the vent. The lift is 0.6
        // there and about 0.08 at a distance of 130.
        return smoke(banded(tone, 5, 0.5) * (0.66 + 0.3 * heat) + 0.6 * heat * heat);
    };
    paintHeap(cr, plume, {.towardLight = {0.65, 0.85}, .squash = 0.9, .colourOf = colourOf});

    shining(cr, [&] { glow(cr, vent, 85, faded(fireLight, 0.8)); });
    for (int bomb = 0; bomb < 90; ++bomb) {
        // One bomb in four is thrown in a wider fan and may fly for up to 1.2 instead of 0.6,
        // which gives the fountain a dense core and loose outliers.
        const Vec2 speed = heading(90 + dice.spread(bomb % 4 == 0 ? 40 : 17)) * dice.between(50, 150);
        const double age = dice.between(0.3, bomb % 4 == 0 ? 1.2 : 0.6);
        // Position after a given time of flight. y grows downwards, so the squared term is the
        // pull of gravity.
        const auto flown = [&](double time) { return vent + speed * time + Vec2{0, 8 + 75 * time * time}; };
        // The streak joins the last 0.3 of the flight, from a pointed tail to a thick head. The
        // age starts at 0.3, so the tail is not placed before the launch.
        ribbon(cr, {flown(age - 0.3), flown(age - 0.12), flown(age)}, {0, 0.5, dice.between(0.5, 1.2)});
        fill(cr, lava()(1.2 - 0.5 * age));
    }
    glow(cr, vent, {24, 34}, rgb(0xfff0a8));
}

Palette craterRock() {
    return Palette::of({0x24142e, 0x3e1c38, 0x74283c, 0xc4483a, 0xf07840});
}

/// Layered rock in red smoke, lit from below by the lake.
Colour scorched(const Palette& rock, const Spot& spot, double haze) {
    // The pattern changes fast with height and slowly sideways, so it forms nearly level strata.
    const double layers = banded(swell(spot.height / 5, spot.at.x / 200), 2, 0.3);
    const Colour colour = mix(rock(0.9 * banded(spot.light, 5, 0.4) + 0.04 * layers), rgb(0xa83848), haze);
    // Light from the lake is 0.7 at the foot and has dropped to about 0.26 at a height of 24.
    return mix(colour, rgb(0xf8703c), 0.7 * std::exp(-spot.height / 24));
}

void paintRim(cairo_t* cr) {
    const Palette rock = craterRock();
    const auto rim = [](Vec2 plan) {
        // The wall is 62 tall near the middle and 262 from 760 out, which leaves a low gap behind
        // the cone.
        const double tall = 62 + 200 * smoothRamp(60, 760, std::abs(plan.x - middle - 30));
        const double crags =
            cellAt(plan.x / 64, plan.y / 60).edge + 0.3 * cellAt(plan.x / 19, plan.y / 24).edge;
        const double slope = unit(plan.y / 120 + 0.5 * (crags - 0.4));
        // Depends on x alone, so a whole stretch of wall rises or sinks together, from its front
        // to its back.
        const double skyline = 0.85 + 0.13 * banded(fractal(plan.x / 90, 0.5, 3), 2, 0.6);
        // Mixing in a slope of three steps breaks the face into ledges.
        return tall * skyline * mix(slope, banded(slope, 3, 0.25), 0.6) * (0.88 + 0.3 * crags);
    };
    const auto colourOf = [&](const Spot& spot) {
        return scorched(rock, spot, 0.18 + 0.5 * bell(spot.at.x - middle, 360));
    };
    paintRelief(cr, {.area = band(380, shore + 2),
                     .depth = 140,
                     .tilt = 0.1,
                     .sunX = vent.x,
                     .sunSlope = 0.3,
                     .heightAt = rim,
                     .colourOf = colourOf});
}

/// The inner cone, with lava running down its gullies.
void paintCone(cairo_t* cr) {
    const Palette rock = craterRock();
    const Palette molten = lava();
    constexpr Vec2 axis{vent.x, 150};
    // The noise is read by the angle around the axis and changes slowly with distance, so its
    // valleys run downhill; the swell makes them wander. Values near zero are the gully floors.
    // Both `cone` and `streaming` rely on that, which is what keeps the lava in the gullies.
    const auto gullies = [&](Vec2 plan) {
        const Vec2 out = plan - axis;
        const double away = length(out);
        return fractal(std::atan2(out.x, -out.y) * 2.6 + 0.16 * swell(plan.x / 16, plan.y / 16),
                       away / 150 + 2, 2);
    };
    const auto cone = [&](Vec2 plan) {
        const double away = std::hypot((plan.x - axis.x) * 0.8, plan.y - axis.y);
        // Within 20 of the axis the second term takes over and the height falls again, which makes
        // the crater: about 104 at its lip and 75 in the centre. Taking off 26 brings the flank
        // down to zero roughly 145 out.
        const double flank = 168 * std::exp(-std::max(away, 40 - away) / 78) - 26;
        return flank + 9 * std::abs(gullies(plan)) + 9 * ridges(plan.x / 30, plan.y / 30, 3) - 3;
    };
    const auto streaming = [&](const Spot& spot) {
        // Streams are wider high up: the limit is 0.035 at the foot and 0.115 at a height of 100.
        const double heat = smoothRamp(0.035 + 0.0008 * spot.height, 0, std::abs(gullies(spot.plan)));
        const Colour glowing =
            lit(scorched(rock, spot, 0.1), rgb(0xff3810), 0.3 * bell(gullies(spot.plan), 0.22));
        return mix(glowing, molten(0.35 + 0.45 * heat + spot.height / 400), ramp(0, 0.4, heat));
    };
    paintRelief(cr, {.area = {760, 560, 1210, shore + 6},
                     .depth = 190,
                     .tilt = 0.1,
                     .sunX = 1300,
                     .sunSlope = 0.35,
                     .heightAt = cone,
                     .colourOf = streaming});
}

void paintLavaFalls(cairo_t* cr) {
    const Palette molten = lava();
    Dice dice(1);
    // Both falls reach down to 720, below the shore, so the lake painted next covers their ends.
    for (const Box& fall : {Box{392, 590, 410, 720}, Box{1372, 610, 1387, 720}}) {
        const Vec2 lip{fall.centre().x, fall.top + 1};
        glow(cr, fall.centre(), {fall.width() * 3.5, fall.height() * 0.8}, faded(fireLight, 0.3));
        lump(cr, lip - Vec2{0, 2}, Vec2{0.7, 0.5} * fall.width(), dice);
        // The mouth runs from white heat in the centre to the rock colour of the crater wall at
        // its edge, so it seems to open in the wall.
        fill(cr, Brush::radial(
                     lip, fall.width() * 0.6,
                     {{0, molten(1)}, {0.45, molten(0.6)}, {0.7, molten(0.1)}, {1, craterRock()(0.1)}}));
        paintWaterfall(cr, fall, rgb(0xe8401c), rgb(0xffb848));
    }
}

/// Spurs of old lava that stand in the lake, and stand out against it.
void paintReefs(cairo_t* cr) {
    const Stone hazy{.tones = Palette::of({0x4c1c38, 0x6c243c, 0x9c343c, 0xe0603c}),
                     .rim = rgb(0xffa850),
                     .towardLight = {0.9, 0.2},
                     .facet = {9, 22}};
    for (const auto& [foot, height] : std::to_array<Prop>({{{636, 728}, 74},
                                                           {{662, 730}, 40},
                                                           {{612, 731}, 28},
                                                           {{742, 724}, 17},
                                                           {{1196, 729}, 52},
                                                           {{1174, 731}, 22}})) {
        // The stone is lit from its right. Rocks to the right of the vent are mirrored, so the
        // bright side of a reef faces the eruption.
        const Saved saved(cr, foot, 0, {foot.x < vent.x ? 1.0 : -1.0, 1});
        const double half = 7 + height * 0.16;
        craggy(cr,
               {{-half, 0},
                {-half * 0.45, -height * 0.6},
                {half * 0.3, -height},
                {half * 0.5, -height * 0.45},
                {half, 0}},
               1.3);
        carve(cr, hazy);
        glow(cr, {}, {half * 2, 7}, rgb(0xffa040, 0.9));
    }
}

void paintLavaLake(cairo_t* cr) {
    const Palette molten = lava();
    wash(cr, band(shore, brink + 10), [&](Vec2 at) {
        // The farther row has the larger distance, which packs more cells into the same space and
        // shrinks them towards the shore.
        const double distance = 60 / (at.y - horizon + 8);
        const Vec2 plan{(at.x - middle) * distance / 36, distance * 11};
        // Hottest along the borders between cells, where `edge` nears zero, so the crust seems to
        // float on brighter lava.
        const double seams = ramp(0.22, 0, cellAt(plan.x, plan.y).edge);
        const double heat = 0.36 + 0.26 * fractal(plan.x / 4, plan.y / 3, 2) + 0.26 * seams;
        // Towards the shore the cells dissolve into plain orange, about 0.87 of it at the shore
        // itself, and there the lake is also transparent, so the feet of the rim and cone blend
        // in.
        return faded(mix(molten(heat), rgb(0xf87c3c), ramp(738, shore - 4, at.y)),
                     ramp(shore, shore + 5, at.y));
    });
    paintMist(cr, shore, 10, rgb(0xff8c48, 0.45));
}

/// One six-sided column, seen with three of its faces.
void paintPrism(cairo_t* cr, Vec2 foot, double half, double height) {
    const Saved saved(cr, foot);
    const std::array<Vec2, 4> corners{{{-half, -1}, {-half * 0.45, 1}, {half * 0.5, 1}, {half, -1}}};
    const Palette tones = basalt().tones;
    // The slant of the top comes from the foot's x, not from dice, so it does not depend on how
    // many prisms were painted before.
    const double tip = hashed(static_cast<int>(foot.x), 0) * 0.5 - 0.25;
    const auto raised = [&](Vec2 corner) { return corner + Vec2{0, corner.x * tip - height}; };
    for (std::size_t face = 0; face < 3; ++face) {
        // A face reaches across to the right-hand corner and the next one covers the excess, so no
        // seam opens between them. This needs the order from left to right.
        polygon(cr, {corners[face], corners[3], raised(corners[3]), raised(corners[face + 1]),
                     raised(corners[face])});
        // The tones are 0.08, 0.35 and 0.62, so the right face is the lightest.
        const double tone = 0.08 + 0.27 * static_cast<double>(face);
        fill(cr, Brush::linear({0, 0}, {0, -height},
                               {{0, tones(tone + 0.3)}, {0.5, tones(tone + 0.05)}, {1, tones(tone)}}));
    }
    polygon(cr, {raised(corners[0]), raised(corners[1]), raised(corners[2]), raised(corners[3]),
                 raised({half * 0.45, -3}), raised({-half * 0.5, -3})});
    fill(cr, rgb(0x8c4448));
    polyline(cr, {corners[3], raised(corners[3]), raised(corners[2])});
    stroke(cr, faded(basalt().rim, 0.75), 0.7);
    // Joints lie 26 apart and stay below the top: a height of 92 gets three, and one of 26 or less
    // gets none.
    for (int joint = 1; joint * 26 < height; ++joint) {
        const Vec2 up{0, -joint * 26.0 + tip * 40};
        polyline(cr, {corners[0] + up, corners[1] + up, corners[2] + up * 1.02, corners[3] + up});
    }
    stroke(cr, faded(tones(0), 0.6), 0.7);
}

void paintColonnades(cairo_t* cr) {
    Dice dice(3);
    for (const double side : {-1.0, 1.0}) {
        // The left half is painted as it stands and the right half mirrored about the middle, so
        // the light faces look inwards on both sides.
        const Saved saved(cr, {middle, 0}, 0, {-side, 1});
        for (int rank = 0; rank < 3; ++rank) {
            for (int column = 0; column < 17; ++column) {
                // Columns are 20 wide at a spacing of 19, so they close up without gaps, and the
                // ranks are staggered by 7.
                const double out = 420 + column * 19 + rank * 7;
                // Before the dice, heights grow from 12 at the inner end towards 202 outside. The
                // front rank has 0.24 of that, so the ranks behind show above it.
                const double height =
                    (12 + 190 * smoothRamp(420, 760, out)) * dice.between(0.6, 1.15) * (1 - 0.38 * rank);
                if (rank == 2) paintFootShadow(cr, {-out, 767}, 13);
                paintPrism(cr, {-out, 750.0 + rank * 8}, 10, height);
            }
        }
    }
}

void paintShelf(cairo_t* cr) {
    const Palette stone = Palette::of({0x150e22, 0x2a1a32, 0x482a42, 0x74404c, 0xac5c50});
    const Palette molten = lava();
    paintGround(cr, 3, rgb(0xffb860), [&](Vec2 at, Vec2 plan) {
        const Slab slab = slabAt(plan, 38, 0.35, 0.85);
        const double heat = smoothRamp(-0.05, 0.55, fractal(plan.x / 130 + 3, plan.y / 80, 2));
        const Colour top = stone(0.16 + 0.72 * easeIn(ramp(960, 735, at.y)) + 0.12 * slab.tone);
        // Stone over a hot patch glows red near its joints, and the glow dies out towards the
        // inside of the slab.
        const Colour warmed = lit(top, rgb(0xff4010), 0.42 * heat * std::exp(-slab.cell.edge * 11));
        // Joints are dark stone where there is no heat and pure lava from a heat of 0.3. At full
        // heat the lava tone rises from 0.53 at y 775 to 0.77 at 830, so near cracks burn
        // brighter.
        return mix(
            warmed,
            mix(stone(0.05), molten(0.15 + heat * mix(0.38, 0.62, ramp(775, 830, at.y))), ramp(0, 0.3, heat)),
            slab.joint);
    });
    paintRubble(cr, 36, basalt());
}

void paintCaldera(cairo_t* cr) {
    paintSky(cr);
    paintRim(cr);
    paintEruption(cr);
    paintCone(cr);
    paintLavaFalls(cr);
    paintLavaLake(cr);
    paintReefs(cr);
    paintShelf(cr);
    paintColonnades(cr);
    paintMotes(cr, band(380, 860), 260, {-0.6, -0.9}, rgb(0xffa840));
}

/// A tall column with a crack of fire, and a flame on its head.
void paintFireColumn(cairo_t* cr) {
    // The foot stands at the origin. The short prisms come later because they stand in front of
    // the tall one.
    paintPrism(cr, {-17, -2}, 9, 92);
    paintPrism(cr, {0, 0}, 13, 140);
    paintPrism(cr, {15, 3}, 7, 28);
    paintPrism(cr, {-11, 4}, 8, 46);
    haloed(cr, 5, rgb(0xff4010), [&] {
        polyline(cr, {{1, -138}, {-2, -120}, {3, -104}, {0, -88}, {4, -70}, {1, -58}, {3, -40}});
        polyline(cr, {{3, -104}, {8, -96}});
        stroke(cr, rgb(0xffb848), 1.3);
    });
    glow(cr, {0, -152}, 46, faded(fireLight, 0.55));
    // Three copies of one flame, scaled from its base just above the column, largest first. Their
    // tones are 0.55, 0.77 and 1.01, so the small inner one is the hottest.
    for (const double size : {1.0, 0.72, 0.42}) {
        const Saved saved(cr, {0, -141}, 0, {size, size});
        blob(cr, {{0, 1},
                  {-10, -4},
                  {-11, -14},
                  {-8, -25},
                  {-8, -25},
                  {-4, -18},
                  {-3, -30},
                  {4, -44},
                  {4, -44},
                  {4, -30},
                  {7, -20},
                  {11, -26},
                  {11, -26},
                  {12, -12},
                  {9, -3}});
        fill(cr, lava()(1.35 - 0.8 * size));
    }
}

}  // namespace

const Place caldera{.paint = paintCaldera,
                    .paintMarker = paintFireColumn,
                    .wallLight = fireLight,
                    .air = rgb(0xe89078, 0.09),
                    .bloomThreshold = 0.58,
                    .postcard = {920, 625, 370}};

}  // namespace skyclash::art::scenery
