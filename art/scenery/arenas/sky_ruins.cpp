// Arena 4: the marble court of a ruined temple, afloat above the clouds.
#include <array>
#include <cmath>
#include <utility>

#include "art/scenery/arenas/masonry.h"
#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Only the sky and the shafts of light follow this point. The rocks, the clouds and the ring carry
// fixed directions toward the upper left, which have to be changed by hand if the sun is moved to
// another side.
constexpr Vec2 sun{610, 400};
// The colour of distance. Clouds mix toward it and `hazed` lays it over whatever it draws, so both
// fade into the same air.
constexpr Colour skyHaze = rgb(0xb8dcf8);
constexpr Colour gold = rgb(0xf0c060);

Stone rubble() {
    return {.tones = marble(), .rim = rgb(0xfffcf0), .towardLight = {-0.6, -0.8}};
}

void paintSky(cairo_t* cr) {
    const Palette day{{210, rgb(0x1f54bc)}, {420, rgb(0x3584dc)}, {570, rgb(0x6cb8f0)},
                      {660, rgb(0xb8e0f8)}, {695, rgb(0xfcecdc)}, {715, rgb(0xb0c0ec)}};
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) {
        // The sun has no disc of its own. The factor of 1.35 is cut off at 1, which leaves a solid
        // core of about 18.6 units, where exp(-d / 62) is still above 1 / 1.35, and a glow around
        // it.
        return mix(day(at.y), rgb(0xfffcec), std::min(1.0, 1.35 * std::exp(-length(at - sun) / 62)));
    });
    const auto cirrus = [](double tone, Vec2) { return mix(rgb(0xe0ecfc, 0.4), rgb(0xffffff, 0.55), tone); };
    paintOvercast(cr, {.area = band(200, 620), .cover = 0.25, .seed = 31, .colourOf = cirrus});
}

Heap whiteCloud(double haze, double base, double thickness) {
    // The function outlives this call inside the Heap that is returned, so it captures by value.
    // References to the parameters would dangle.
    const auto colourOf = [=, tones = Palette::of({0x8098dc, 0x9cb0e8, 0xc8ccf0, 0xfcece4, 0xfffcf0})](
                              double tone, Vec2 at) {
        // Darkens the lower part of the cloud by up to 0.2 of a tone, from `thickness` above the
        // base down to the base itself.
        const double sunk = smoothRamp(base - thickness, base, at.y);
        return faded(mix(tones(banded(tone + 0.03 - 0.2 * sunk, 5, 0.5)), skyHaze, haze),
                     smoothRamp(base + 14, base - 4, at.y));
    };
    return {.towardLight = {-0.7, -0.8}, .colourOf = colourOf};
}

// Ranks come nearer as they rise: 0 to 3 have sizes 15, 28, 41 and 54, lie 0, 16, 38 and 66 below
// the horizon, and lose 0.1 of haze at each step. From rank 6 on the haze would be negative. Each
// rank is seeded with its own number, so the sea can be painted in several calls, with other
// things between them, and keeps its shape.
void paintCloudSea(cairo_t* cr, int firstRank, int lastRank) {
    for (int rank = firstRank; rank <= lastRank; ++rank) {
        Dice dice(rank);
        const double size = 15 + rank * 13;
        const double y = horizon + rank * (13 + rank * 3);
        std::vector<Lobe> lobes;
        for (int i = 0; i * size < landscape.width() + size; ++i) {
            const double x = landscape.left + i * size;
            // Lobes stand one `size` apart with radii of at least 0.7 of it, so even two of the
            // smallest overlap and the bank has no holes. The loop runs on past the right edge.
            lobes.push_back(
                {{x, y + 7 + size * 0.4 * swell(x / (size * 4), rank + 0.5)}, size * dice.between(0.7, 1.4)});
        }
        Heap heap = whiteCloud(0.58 - 0.1 * rank, y + size * 0.8, size * 1.3);
        heap.squash = 0.5;
        paintHeap(cr, lobes, heap);
        // Veils the foot of this rank before the next one is painted over it.
        paintMist(cr, y + size * 0.55, size * 0.3, rgb(0xa8bcec, 0.75));
    }
}

/// Draws as if seen through a depth of air.
void hazed(cairo_t* cr, const Box& area, double haze, const Drawing& draw) {
    const Saved saved(cr);
    // Whatever the drawing puts outside `area` is cut off, so the box has to hold all of it.
    rectangle(cr, area);
    cairo_clip(cr);
    // The drawing needs a group of its own, because ATOP colours only what is already there.
    // Painted straight onto the scene, the haze would tint the sky behind as well.
    withOpacity(cr, 1, [&] {
        draw();
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Brush(faded(skyHaze, unit(haze))).use(cr);
        cairo_paint(cr);
    });
}

void paintIsland(cairo_t* cr, Vec2 top, double size, bool hasTemple) {
    const Saved saved(cr, top, 0, {size, size});
    // Seeded from the x position, so each island has its own shape and keeps it between paintings.
    // Moving one sideways gives it another shape.
    Dice dice(static_cast<int>(top.x));
    // Size stands for distance: an island of 0.26 gets a haze of 0.58, one of 0.9 only 0.23. The
    // box is in the island's own units, before scaling, and reaches down far enough for the
    // waterfall.
    hazed(cr, {-90, -70, 90, 170}, 0.72 - 0.55 * size, [&] {
        const Stone rock{.tones = Palette::of({0x3c447c, 0x5c5c94, 0x94809c, 0xd8b49c}),
                         .rim = rgb(0xffe8c8),
                         .towardLight = {-0.85, -0.4},
                         .facet = {20, 34},
                         .strata = 0.1};
        // Two shorter roots go to the sides and the longest, painted last, hangs in front of them.
        // A deeper root is also a broader one: half of it measures 35 at a depth of 64 and 45 at
        // 92.
        for (const Vec2 root : {Vec2{36, dice.between(30, 58)}, Vec2{-34, dice.between(30, 60)},
                                Vec2{dice.spread(16), dice.between(64, 92)}}) {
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
        // The turf covers the flat tops of the roots, so it has to follow them.
        craggy(cr, {{-68, 1}, {-50, -4}, {48, -4}, {66, 1}, {40, 5}, {-30, 6}}, 1.3);
        fillShaded(cr, rgb(0x8cc060), {0, -3});
        paintIvy(cr, {-56, 3}, 100, 26);
        paintShrub(cr, {dice.between(-54, -44), -7}, dice.between(9, 15));
        if (hasTemple)
            paintTemple(cr);
        else
            paintColumn(cr, {dice.spread(20), 0}, 5, 38, false);
        paintShrub(cr, {46, -4}, 8);
        if (hasTemple) paintWaterfall(cr, {16, 2, 24, 150}, rgb(0xa8d8fc), white);
    });
}

/// Adds one stone of the ring gate to the path.
void ringStone(cairo_t* cr, Vec2 centre, double from, double to) {
    constexpr double inner = 100;
    constexpr double outer = 132;
    Points outline;
    for (int step = 0; step <= 4; ++step)
        outline.push_back(centre + heading(mix(from, to, step / 4.0)) * outer);
    for (int step = 4; step >= 0; --step)
        outline.push_back(centre + heading(mix(from, to, step / 4.0)) * inner);
    polygon(cr, outline);
}

/// The carved face of the ring gate: two mouldings with a gilded frieze between them.
Colour ringFace(Vec2 out, const Palette& tones) {
    const double away = length(out);
    const double facing = dot(out, {-0.6, -0.8}) / away;
    const double relief =
        bell(away - 130, 1.5) - bell(away - 125, 1) + bell(away - 108, 1) - bell(away - 102, 1.5);
    const double stain = banded(fractal(out.x / 11, out.y / 20, 3), 2, 0.2);
    const Colour stone = tones(0.56 + 0.14 * facing + 0.3 * relief * facing + 0.06 * stain -
                               0.14 * smoothRamp(8.5, 7.5, std::abs(away - 116.5)));
    // The angle is in degrees, so one wave spans 15 of them, the width of one stone. Taking
    // absolute values of both the wave and the distance from the frieze's middle mirrors the
    // strand, and the two halves cross as a braid.
    const double wave = 4.5 * std::sin(directionTo({}, out) * tau / 15);
    const double braid = std::abs(std::abs(away - 116.5) - std::abs(wave));
    // The gilding shows only near the strand, and the stain wears it away in patches.
    return mix(stone, gold, smoothRamp(1.4, 0.7, braid) * ramp(-0.8, -0.3, stain));
}

/// What is left of a colossal ring gate, far off in the clouds.
void paintRing(cairo_t* cr) {
    constexpr Vec2 centre{900, 672};
    constexpr double sweep = 15;
    const Palette tones = marble();
    const auto eachStone = [&](const std::function<void(double)>& paint) {
        // Seeded anew for each pass, so that a stone's sides and its face get the same shift and
        // tilt. Firm stones use up rolls too, multiplied by 0, which keeps the sequence in step.
        Dice dice(5);
        // Sixteen stones of 15 degrees run from -30 to 210 degrees, and the rest of the circle is
        // missing.
        for (int stone = -2; stone < 14; ++stone) {
            const double loose = stone >= 2 && stone <= 4 ? 1 : 0;
            // The middle of the stone, about which it tilts. A loose stone moves outward by 0.1 to
            // 0.34 of this distance, or some 12 to 39 units.
            const Vec2 seat = heading((stone + 0.5) * sweep) * 116;
            const Saved adrift(cr, centre + seat * (1 + loose * dice.between(0.1, 0.34)),
                               loose * dice.spread(32));
            // Undoes the move to the seat but not the tilt, so `paint` can go on working in
            // coordinates around the ring's centre.
            const Saved aboutItsSeat(cr, seat * -1);
            paint(stone * sweep);
        }
    };
    hazed(cr, Box::centred(400, 400).moved(centre), 0.3, [&] {
        eachStone([&](double from) {
            // Thickness is built from twelve copies, the most distant first, up to {10.8, 4.2}
            // away. They are 0.2 degrees wider at each end so that no seam opens between
            // neighbours.
            for (int layer = 12; layer > 0; --layer) {
                ringStone(cr, Vec2{0.9, 0.35} * layer, from - 0.2, from + sweep + 0.2);
                fill(cr, tones(0.12 + 0.16 * heading(from).x));
            }
        });
        // A second pass, so that the faces lie over all the sides. In a single pass the sides of
        // one stone would cover the face of the stone before it.
        eachStone([&](double from) {
            ringStone(cr, {}, from, from + sweep);
            washPath(cr, [&](Vec2 out) { return ringFace(out, tones); });
            stroke(cr, faded(tones(0.1), 0.7), 0.7);
        });
        paintIvy(cr, centre + Vec2{-62, -116}, 50, 60);
        for (const double degrees : {100.0, 114.0, 143.0}) paintShrub(cr, centre + heading(degrees) * 133, 7);
    });
}

/// The court's parapet, of which only stretches still stand.
void paintParapet(cairo_t* cr) {
    for (const auto& [from, to] : {std::pair{170.0, 500.0}, {560, 672}, {1150, 1420}, {1490, 1640}}) {
        const int balusters = static_cast<int>((to - from) / 9);
        for (int i = 0; i <= balusters; ++i) {
            const double x = from + i * 9;
            // The last two balusters are broken stubs, and the upper rail ends before them. The
            // stretch from 170 to 500 has 37 balusters: those at 485 and 494 are short, and the
            // rail stops at 480.
            const double tall = i < balusters - 1 ? 20 : 11;
            ribbon(cr, {{x, brink}, {x, brink - tall / 2}, {x, brink - tall}}, {1.8, 3.1, 2.2, 1.4, 2.2});
            fill(cr, Brush::linear({x - 3, 0}, {x + 3, 0},
                                   {{0, marble()(0.8)}, {0.5, marble()(0.45)}, {1, marble()(0.1)}}));
        }
        for (const Box& rail :
             {Box{from - 4, brink - 24, to - 20, brink - 19}, Box{from - 6, brink - 2, to + 12, brink + 4}}) {
            craggy(cr,
                   {{rail.left, rail.top},
                    {rail.right - 3, rail.top},
                    {rail.right, rail.bottom},
                    {rail.left, rail.bottom}},
                   0.35);
            fill(cr, Brush::linear({0, rail.top}, {0, rail.bottom},
                                   {{0.2, marble()(1)}, {0.35, marble()(0.55)}, {1, marble()(0.25)}}));
        }
        paintIvy(cr, {from + 36, brink - 24}, 30, 24);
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
        // The rings hold 8, 14, 20 and so on stones. Adding 1 to the turn keeps the value
        // positive, so the cast below rounds down. The counts must stay even: the angle jumps at
        // half a turn, and only an even count puts a joint there.
        const double around = (std::atan2(plan.x, plan.y + 70) / tau + 1) * (8 + 6 * ring);
        const double toRing = std::abs(std::remainder(away, course));
        // Turns the share of a stone into a length along the ring, so that joints are equally wide
        // in small rings and large ones.
        const double toJoint = std::abs(std::remainder(around, 1)) * away * tau / (8 + 6 * ring);
        // Makes the ring joints up to 2.2 times as wide in front of and behind the centre, where
        // they run across the view and look narrowest.
        const double edge = std::min(toRing / (1 + 1.2 * std::abs(plan.y + 70) / away), toJoint);
        const Slab cracks = slabAt(plan, 70, 1, 0.6 * swell(plan.x / 80, plan.y / 80));
        const double shade = smoothRamp(0, 0.3, fractal(plan.x / 260 + 4, plan.y / 130, 3));
        const double tone = 0.22 + 0.55 * ramp(920, 735, at.y) +
                            0.1 * (hashed(ring, static_cast<int>(around)) - 0.5) + 0.035 * cracks.tone -
                            0.12 * shade - 0.2 * std::max(smoothRamp(0.9, 0.3, edge), cracks.joint);
        Colour colour = tones(tone);
        // A star with twelve points, whose edge swings between 26 and 88 units from the centre.
        const double rays =
            26 + 62 * std::abs(std::remainder(std::atan2(plan.x, plan.y + 70) / tau * 12, 1)) * 2;
        // Besides the star, every third ring begins with an inlaid band 9 units wide. The first
        // runs from 92 to 101, just clear of the star's points.
        const double inlay =
            std::max(smoothRamp(1, -1, away - rays), ring % 3 == 2 && std::fmod(away, course) < 9
                                                         ? smoothRamp(0, 1.2, std::min(toRing, 9 - toRing))
                                                         : 0);
        colour = mix(colour, mix(rgb(0x84607c), gold, unit(tone * 1.3)), 0.7 * inlay);
        // Grass needs a sum of 0.7 to 0.8. Well inside a slab the noise gives at most 0.6 of its
        // own value, but a joint adds up to 0.55, so grass starts in the cracks. Far to the sides
        // 0.7 is added, and it spreads over the paving.
        const double growth = 0.6 * fractal(plan.x / 70, plan.y / 60, 5) + 0.55 * ramp(6, 0, edge) +
                              0.7 * ramp(280, 620, std::abs(plan.x));
        return mix(colour, grass(tone + 0.3 * swell(plan.x / 3, plan.y / 7)),
                   0.8 * smoothRamp(0.7, 0.8, growth));
    });
    paintRubble(cr, 30, rubble());
}

void paintColonnades(cairo_t* cr) {
    // All the shadows go down first, for the broken columns too, so that none falls across a
    // neighbour's shaft. They sit 5 units to the right, away from the light. A new column has to
    // be added here as well as below.
    for (const double x : {215.0, 300.0, 385.0, 466.0, 1338.0, 1416.0, 1500.0, 1585.0})
        paintFootShadow(cr, {x + 5, 754}, 16);
    for (const double x : {215.0, 300.0, 385.0, 1500.0, 1585.0}) paintColumn(cr, {x, 754}, 14, 215, true);
    // Each lintel spans the whole columns beneath it, three on the left and two on the right. Its
    // height goes with the 215 of the columns, so the two have to change together.
    paintLintel(cr, {165, 506, 432, 533});
    paintLintel(cr, {1470, 506, 1670, 533});
    paintIvy(cr, {226, 508}, 90, 110);
    paintIvy(cr, {1496, 508}, 80, 90);
    // The second number of each Prop serves as the height of a broken column here, not as a
    // radius.
    for (const auto& [foot, height] :
         std::to_array<Prop>({{{466, 753}, 70}, {{1338, 753}, 52}, {{1416, 754}, 128}})) {
        paintColumn(cr, foot, 13, height, false);
    }
    for (const auto& [centre, radius] : std::to_array<Prop>({{{250, 506}, 20},
                                                             {{372, 508}, 13},
                                                             {{1540, 505}, 19},
                                                             {{330, 748}, 16},
                                                             {{1450, 749}, 15},
                                                             {{232, 750}, 11}})) {
        paintShrub(cr, centre, radius);
    }
    for (const auto& [foot, size] : std::to_array<Prop>({{{424, 762}, 15},
                                                         {{1372, 762}, 13},
                                                         {{650, 749}, 8},
                                                         {{1140, 749}, 9},
                                                         {{590, 854}, 18},
                                                         {{1440, 872}, 30}})) {
        paintBoulder(cr, foot, size, rubble());
        paintTuft(cr, foot + Vec2{size, 2}, size, rgb(0x2c5868), rgb(0xa8d068));
    }
}

void paintSkyRuins(cairo_t* cr) {
    paintSky(cr);
    paintHeap(cr, cumulus({960, 440, 1560, 700}, 6), whiteCloud(0.12, 705, 170));
    paintHeap(cr, cumulus({180, 500, 800, 700}, 14), whiteCloud(0.2, 705, 130));
    // The sea of clouds is split so that things can float between its ranks. The three islands of
    // size 0.5 or less go behind the ring, and the four larger ones before it, after rank 2. Rank
    // 3 then hides their lower parts where they reach it.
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
    paintCloudSea(cr, 3, 3);
    paintFlock(cr, {930, 480, 1050, 530}, 9, white);
    paintCourt(cr);
    paintParapet(cr);
    paintColonnades(cr);
    paintShafts(cr, sun, 560, rgb(0xfff0c8, 0.2));
}

/// A whole column with a banner, and a sunstone afloat over it.
void paintBannerColumn(cairo_t* cr) {
    // The masonry is lit from the left, and the mirror image turns that to the right. It flips all
    // that follows, so the shrub at x 8 appears on the left.
    const Saved litFromTheCourt(cr, {}, 0, {-1, 1});
    paintColumn(cr, {}, 13, 150, true);
    polygon(cr, {{-8, -143}, {8, -143}, {8, -72}, {0, -82}, {-8, -72}});
    Brush::linear({-8, 0}, {8, 0}, {{0, rgb(0x3c78d0)}, {1, rgb(0x283c90)}}).use(cr);
    // The path is kept so that the same outline can take the gold border.
    cairo_fill_preserve(cr);
    stroke(cr, gold, 1);
    star(cr, {0, -120}, 8, 6, 3);
    fill(cr, gold);
    glow(cr, {0, -176}, 34, rgb(0xffe8a0, 0.7));
    polygon(cr, {{0, -192}, {8, -176}, {0, -162}, {-8, -176}});
    fill(cr, rgb(0xf0a838));
    // A paler facet over the left part of the stone leaves a dark sliver along the other side,
    // which gives it depth. Mirrored, the pale side faces right.
    polygon(cr, {{0, -192}, {1.5, -175}, {0, -162}, {-8, -176}});
    fill(cr, rgb(0xfff0b0));
    paintShrub(cr, {8, -3}, 9);
}

}  // namespace

const Place skyRuins{.paint = paintSkyRuins,
                     .paintMarker = paintBannerColumn,
                     .wallLight = rgb(0xffe0a0),
                     .air = rgb(0x98c0f0, 0.09),
                     .bloomThreshold = 0.96,
                     .postcard = {900, 625, 370}};

}  // namespace skyclash::art::scenery
