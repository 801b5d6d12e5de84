// Arena 4: the marble court of a ruined temple, afloat above the clouds.
#include <array>
#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Paints one scene from back to front at fixed landscape coordinates: a gradient sky, heaped
// clouds, rows of cloud with islands and a broken ring set between them, then a paved court and
// its columns. The painters share a marble palette and a column that the temples, islands and
// colonnades reuse. Distance is shown by mixing colours toward `skyHaze`. Chance comes from dice
// with fixed seeds, so a repaint gives the same picture. `skyRuins` at the end hands out the two
// entry points.
constexpr Vec2 sun{610, 400};
constexpr Color skyHaze = rgb(0xb8dcf8);
constexpr Color gold = rgb(0xf0c060);

Palette marble() {
    return Palette::of({0x545c9c, 0x7c84bc, 0xb0b0d4, 0xe8dcd4, 0xfff6e0});
}

Stone rubble() {
    return {.tones = marble(), .rim = rgb(0xfffcf0), .towardLight = {-0.6, -0.8}};
}

void paintSky(cairo_t* cr) {
    const Palette day{{210, rgb(0x1f54bc)},
                      {420, rgb(0x3584dc)},
                      {570, rgb(0x6cb8f0)},
                      {660, rgb(0xb8e0f8)},
                      {705, rgb(0xfcecdc)}};
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) {
        // The halo is cut off at 1, so the sun is a flat disc of radius 62 * ln 1.35, about 19
        // units. At 62 units the glow is down to half.
        return mix(day(at.y), rgb(0xfffcec), std::min(1.0, 1.35 * std::exp(-length(at - sun) / 62)));
    });
    const auto cirrus = [](double tone, Vec2) { return mix(rgb(0xc8e0fc, 0.4), rgb(0xffffff, 0.6), tone); };
    paintOvercast(cr, {.area = band(200, 620), .cover = 0.33, .seed = 31, .colorOf = cirrus});
}

// `base` is where the cloud melts away, and `thickness` is how far above it the shade begins. With
// 705 and 170 the shade deepens from y 535 to 705, and the opacity falls from full at 701 to
// nothing at 719.
Heap whiteCloud(double haze, double base, double thickness) {
    // Captured by value, because the heap carries this function out of the call.
    const auto colorOf = [=, tones = Palette::of({0x8098dc, 0x9cb0e8, 0xc8ccf0, 0xfcece4, 0xfffcf0})](
                             double tone, Vec2 at) {
        const double sunk = smoothRamp(base - thickness, base, at.y);
        return faded(mix(tones(banded(tone + 0.12 - 0.3 * sunk, 5, 0.5)), skyHaze, haze),
                     smoothRamp(base + 14, base - 4, at.y));
    };
    return {.towardLight = {-0.7, -0.8}, .colorOf = colorOf};
}

// Each rank is larger, lower and less hazed than the one before. Rank 0 has size 11 and haze 0.45;
// rank 4 has size 35 and haze 0.05, and lies 57.6 below the horizon. A rank of 5 would turn the
// haze negative.
void paintCloudSea(cairo_t* cr, int firstRank, int lastRank) {
    for (int rank = firstRank; rank <= lastRank; ++rank) {
        Dice dice(rank);
        const double size = 11 + rank * 6;
        const double y = horizon + rank * (8 + rank * 1.6);
        std::vector<Lobe> lobes;
        // Lobes stand 1.2 sizes apart and have a radius of at least 0.8 sizes, so neighbours
        // overlap and the row stays closed.
        for (int i = 0; i * size * 1.2 < landscape.width() + size; ++i) {
            const double x = landscape.left + i * size * 1.2;
            lobes.push_back({{x, y + 6 + size * 0.45 * swell(x / (size * 5), rank + 0.5)},
                             size * dice.between(0.8, 1.4)});
        }
        Heap heap = whiteCloud(0.45 - 0.1 * rank, y + size, size * 1.4);
        heap.squash = 0.55;
        heap.raggedness = 1;
        paintHeap(cr, lobes, heap);
    }
}

void paintShrub(cairo_t* cr, Vec2 centre, double radius) {
    const Palette leaves = Palette::of({0x245468, 0x34785c, 0x6cac54, 0xc8e078});
    paintHeap(
        cr, {{centre, radius}, {centre + Vec2{radius * 0.8, radius * 0.3}, radius * 0.7}},
        {.raggedness = 0.5, .colorOf = [&](double tone, Vec2) { return leaves(banded(tone, 4, 0.3)); }});
}

/// A fluted column `half` as wide as it is thick. One that is not `whole` ends in a break.
void paintColumn(cairo_t* cr, Vec2 foot, double half, double height, bool whole) {
    const Saved saved(cr, foot);
    const Palette tones = marble();
    const double jag = whole ? 0 : half;
    polygon(cr, {{-half, 0},
                 {-half * 0.86, -height},
                 {-half * 0.3, -height - jag * 0.5},
                 {0, -height + jag * 0.2},
                 {half * 0.4, -height + jag * 0.1},
                 {half * 0.86, -height + jag},
                 {half, 0}});
    washPath(cr, [&](Vec2 at) {
        // The angle around the shaft, taken from its half width at this height, which narrows to
        // 0.86 of `half` at the top as the outline does. The clamp keeps the arcsine defined where
        // a broken tip or an edge texel lies outside that width.
        const double round = std::asin(std::clamp(at.x / (half * (1 + 0.14 * at.y / height)), -1.0, 1.0));
        // Joints between the drums: the first is `half` above the foot, the next ones 3.1 halves
        // apart. For `half` 14 that is 14, 57.4, 100.8 and so on. The squared term bends each
        // joint down toward the sides by a ninth of `half`.
        const double drum = bell(std::fmod(-at.y + at.x * at.x / (half * 9), half * 3.1) - half, 0.5);
        const double stain = banded(fractal(at.x / 9 + foot.x, at.y / 16, 3), 2, 0.2);
        // The first sine darkens the right side. The second cuts the flutes, which are at full
        // depth from `half` 8 but under a quarter of it at the temple's 3.4.
        return tones(0.56 - 0.36 * banded(std::sin(round + 0.1), 2, 0.6) +
                     0.1 * std::sin(round * 13) * ramp(2, 8, half) + 0.06 * stain - 0.25 * drum);
    });
    // `washPath` leaves the outline in place, and it would otherwise become part of the first
    // slab's path.
    cairo_new_path(cr);
    const auto slab = [&](double width, double top, double bottom, double rounding) {
        roundedBox(cr, {-half * width, top, half * width, bottom}, half * rounding);
        const Brush shade =
            Brush::linear({-half * width, 0}, {half * width, 0},
                          {{0, tones(1)}, {0.55, tones(0.72)}, {0.7, tones(0.42)}, {1, tones(0.28)}});
        shade.use(cr);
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
    // The teeth stop three pitches short of the right end, because the top corner there is cut
    // back by the full height, about 2.2 pitches. A lintel 267 by 27 has a pitch of 12.15 and gets
    // 18 teeth.
    const double pitch = box.height() * 0.45;
    for (int tooth = 1; (tooth + 3) * pitch < box.width(); ++tooth) {
        rectangle(cr, Box::at(box.left + tooth * pitch, box.top + pitch * 0.7, pitch * 0.45, pitch * 0.6));
    }
    fill(cr, faded(marble()(0.1), 0.55));
}

void paintTemple(cairo_t* cr) {
    for (int column = -2; column <= 2; ++column)
        paintColumn(cr, {column * 15.0, 0}, 3.4, column == 2 ? 20 : 36, column != 2);
    paintLintel(cr, {-36, -44, 24, -37});
    polygon(cr, {{-39, -44}, {0, -59}, {8, -55}, {6, -50}, {14, -44}});
    fillShaded(cr, marble()(0.85), {0, -1.5});
}

/// Everything on an island is hazed together, as its distance asks.
void paintIsland(cairo_t* cr, Vec2 top, double size, bool hasTemple) {
    const Saved saved(cr, top, 0, {size, size});
    Dice dice(static_cast<int>(top.x));
    rectangle(cr, {-90, -70, 90, 170});
    cairo_clip(cr);
    // An opacity of 1 fades nothing. The group keeps the island apart from the scene, so that the
    // haze at the end tints the island and not the sky around it.
    withOpacity(cr, 1, [&] {
        const Stone rock{.tones = Palette::of({0x3c447c, 0x5c5c94, 0x94809c, 0xd8b49c}),
                         .rim = rgb(0xffe8c8),
                         .towardLight = {-0.85, -0.4},
                         .facet = {13, 30}};
        for (const Vec2 root : {Vec2{34, 46}, Vec2{-34, 52}, Vec2{dice.spread(10), 88}}) {
            const double half = root.y * 0.36 + 12;
            craggy(cr,
                   {{root.x - half, 0},
                    {root.x + half, 0},
                    {root.x + half * 0.6, root.y * 0.5},
                    root,
                    {root.x - half * 0.65, root.y * 0.45}},
                   2.2);
            carve(cr, rock);
        }
        craggy(cr, {{-68, 1}, {-50, -4}, {48, -4}, {66, 1}, {40, 5}, {-30, 6}}, 1.3);
        fillShaded(cr, rgb(0x8cc060), {0, -3});
        paintShrub(cr, {-52, -7}, 12);
        if (hasTemple)
            paintTemple(cr);
        else
            paintColumn(cr, {dice.spread(20), 0}, 5, 38, false);
        paintShrub(cr, {46, -4}, 8);
        if (hasTemple) paintWaterfall(cr, {16, 2, 24, 150}, rgb(0xa8d8fc), white);
        // ATOP paints only where the group already holds something, so this has to follow the last
        // piece of the island. Size 0.26 is hazed by about 0.54, size 0.9 by about 0.19.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Brush(faded(skyHaze, unit(0.68 - 0.55 * size))).use(cr);
        cairo_paint(cr);
    });
}

/// What is left of a colossal ring gate, far off in the clouds.
void paintRing(cairo_t* cr) {
    constexpr Vec2 centre{900, 668};
    constexpr int stones = 30;
    const Palette tones = marble();
    Dice dice(2);
    for (int stone = 0; stone < stones; ++stone) {
        const bool adrift = stone >= 3 && stone <= 5;
        const double sweep = 360.0 / stones;
        const Vec2 drift = heading(stone * sweep + 20) * (adrift ? dice.between(12, 30) : 0);
        const Saved saved(cr, centre + drift + heading(stone * sweep) * 118,
                          stone * sweep + (adrift ? dice.spread(30) : 0));
        const double light = 0.55 - 0.25 * heading(stone * sweep + 45).x + dice.spread(0.05);
        // A wedge cut to fit the ring. Twelve degrees at radius 118 leaves room for half widths of
        // 11.1 on the inner face and 13.7 on the outer, so 11 and 13.4 keep a thin joint open.
        polygon(cr, {{-12, -11}, {12, -13.4}, {12, 13.4}, {-12, 11}});
        Brush(mix(tones(light), skyHaze, 0.35)).use(cr);
        cairo_fill_preserve(cr);
        paintCrescent(cr, {4.5, 0}, rgb(0x7c94d0, 0.75));
        paintCrescent(cr, {-2, 0}, faded(white, 0.45));
        stroke(cr, rgb(0x7c94d0, 0.6), 0.6);
        star(cr, {2, 0}, 4, stone % 2 == 0 ? 6 : 3, 1.8);
        fill(cr, mix(gold, skyHaze, 0.2));
    }
}

void paintCourt(cairo_t* cr) {
    const Palette tones = Palette::of({0x3c447c, 0x5c64a0, 0x8c8cb8, 0xc0b4c4, 0xe8d8cc, 0xfcf0dc});
    const Palette grass = Palette::of({0x2c5868, 0x488060, 0x8cb860});
    paintGround(cr, 1.4, white, [&](Vec2 at, Vec2 plan) {
        // The paving is laid in rings around the centre of the court.
        constexpr double course = 46;
        const double away = length(plan - Vec2{0, -70});
        const int ring = static_cast<int>(away / course);
        // Numbers the stones along a ring. Ring 2 has 20 and each ring outward has six more, which
        // keeps their lengths alike. Adding 1 keeps the number positive for the cast below. The
        // angle's seam falls on 10 and 30 in ring 2, and on whole numbers in the other rings too,
        // so a joint hides it.
        const double around = (std::atan2(plan.x, plan.y + 70) / tau + 1) * (8 + 6 * ring);
        const double toRing = std::abs(std::remainder(away, course));
        const double toJoint = std::abs(std::remainder(around, 1)) * away * tau / (8 + 6 * ring);
        // The divisor grows to 2.2 straight in front of and behind the centre, which thickens the
        // ring joints there to make up for the foreshortening.
        const double edge = std::min(toRing / (1 + 1.2 * std::abs(plan.y + 70) / away), toJoint);
        const Slab cracks = slabAt(plan, 70, 1, 0.6 * swell(plan.x / 80, plan.y / 80));
        const double shade = smoothRamp(0, 0.3, fractal(plan.x / 260 + 4, plan.y / 130, 3));
        const double tone = 0.3 + 0.55 * ramp(920, 735, at.y) +
                            0.1 * (hashed(ring, static_cast<int>(around)) - 0.5) + 0.035 * cracks.tone -
                            0.12 * shade - 0.2 * std::max(smoothRamp(0.9, 0.3, edge), cracks.joint);
        Color color = tones(tone);
        // The outline of a star with twelve points: its radius swings between 26 and 88, with a
        // point every 30 degrees.
        const double rays =
            26 + 62 * std::abs(std::remainder(std::atan2(plan.x, plan.y + 70) / tau * 12, 1)) * 2;
        // Besides the star, a band 9 wide is inlaid along the inner side of every third ring,
        // first at 92 and then at 230 from the centre.
        const double inlay =
            std::max(smoothRamp(1, -1, away - rays), ring % 3 == 2 && std::fmod(away, course) < 9
                                                         ? smoothRamp(0, 1.2, std::min(toRing, 9 - toRing))
                                                         : 0);
        color = mix(color, mix(rgb(0x84607c), gold, unit(tone * 1.3)), 0.7 * inlay);
        // Grass starts above 0.7. On a stone in the middle of the court the noise alone must reach
        // that, a joint lends up to 0.35, and past 620 to either side any noise above 0 is enough.
        const double growth = fractal(plan.x / 70, plan.y / 60, 4) + 0.35 * ramp(5, 0, edge) +
                              0.7 * ramp(280, 620, std::abs(plan.x));
        return mix(color, grass(tone + 0.3 * swell(plan.x / 3, plan.y / 7)),
                   0.85 * smoothRamp(0.7, 0.76, growth));
    });
    paintRubble(cr, 30, rubble());
}

void paintColonnades(cairo_t* cr) {
    // These capitals end at about 532.7 and the lintels' undersides are at 533, so the lintels are
    // painted afterwards to rest on them.
    for (const double x : {215.0, 300.0, 385.0, 1500.0, 1585.0}) paintColumn(cr, {x, 754}, 14, 215, true);
    paintLintel(cr, {165, 506, 432, 533});
    paintLintel(cr, {1470, 506, 1670, 533});
    // `Lobe` serves here and below as a plain pair of a point and a number, not as a puff.
    for (const auto& [foot, height] :
         std::to_array<Lobe>({{{466, 753}, 70}, {{1338, 753}, 52}, {{1416, 754}, 128}})) {
        paintColumn(cr, foot, 13, height, false);
    }
    for (const auto& [centre, radius] : std::to_array<Lobe>({{{250, 506}, 20},
                                                             {{372, 508}, 13},
                                                             {{1540, 505}, 19},
                                                             {{330, 748}, 16},
                                                             {{1450, 749}, 15},
                                                             {{232, 750}, 11}})) {
        paintShrub(cr, centre, radius);
    }
    for (const auto& [foot, size] : std::to_array<Lobe>({{{424, 762}, 15},
                                                         {{1372, 762}, 13},
                                                         {{650, 749}, 8},
                                                         {{1140, 749}, 9},
                                                         {{596, 876}, 22},
                                                         {{1440, 872}, 30}})) {
        paintBoulder(cr, foot, size, rubble());
        paintTuft(cr, foot + Vec2{size, 2}, size, rgb(0x2c5868), rgb(0xa8d068));
    }
}

void paintSkyRuins(cairo_t* cr) {
    paintSky(cr);
    paintHeap(cr, cumulus({960, 440, 1560, 700}, 6), whiteCloud(0.12, 705, 170));
    paintHeap(cr, cumulus({180, 500, 800, 700}, 14), whiteCloud(0.2, 705, 130));
    // The ranks of cloud are split up so that each batch can cover the lower parts of what came
    // before and still lie behind later islands.
    paintCloudSea(cr, 0, 1);
    paintIsland(cr, {790, 520}, 0.26, false);
    paintIsland(cr, {1060, 400}, 0.5, false);
    paintIsland(cr, {905, 652}, 0.3, true);
    paintRing(cr);
    paintCloudSea(cr, 2, 2);
    paintIsland(cr, {1140, 612}, 0.62, false);
    paintIsland(cr, {668, 592}, 0.85, true);
    paintIsland(cr, {1430, 400}, 0.9, true);
    paintIsland(cr, {350, 380}, 0.6, false);
    paintCloudSea(cr, 3, 4);
    paintFlock(cr, {930, 480, 1050, 530}, 9, white);
    paintCourt(cr);
    paintColonnades(cr);
    // Comes last so that the light falls across the stones as well as the sky.
    paintShafts(cr, sun, 560, rgb(0xfff0c8, 0.2));
}

/// A whole column with a banner, and a sunstone afloat over it.
void paintBannerColumn(cairo_t* cr) {
    // The mirror moves the column's lit side to the right. It also makes x run leftward, so the
    // shrub at 8 stands to the left of the foot.
    const Saved litFromTheCourt(cr, {}, 0, {-1, 1});
    paintColumn(cr, {}, 13, 150, true);
    polygon(cr, {{-8, -143}, {8, -143}, {8, -72}, {0, -82}, {-8, -72}});
    Brush::linear({-8, 0}, {8, 0}, {{0, rgb(0x3c78d0)}, {1, rgb(0x283c90)}}).use(cr);
    cairo_fill_preserve(cr);
    stroke(cr, gold, 1);
    star(cr, {0, -120}, 8, 6, 3);
    fill(cr, gold);
    glow(cr, {0, -176}, 34, rgb(0xffe8a0, 0.7));
    polygon(cr, {{0, -192}, {8, -176}, {0, -162}, {-8, -176}});
    fill(cr, rgb(0xf0a838));
    polygon(cr, {{0, -192}, {1.5, -175}, {0, -162}, {-8, -176}});
    fill(cr, rgb(0xfff0b0));
    paintShrub(cr, {8, -3}, 9);
}

}  // namespace

const Place skyRuins{.paint = paintSkyRuins,
                     .paintMarker = paintBannerColumn,
                     .wallLight = rgb(0xffe0a0),
                     .bloomThreshold = 0.96,
                     .postcard = {900, 625, 370}};

}  // namespace skyclash::art::scenery
