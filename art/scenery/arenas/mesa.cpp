// Arena 0: the top of a mesa at dusk, above a valley of buttes.
#include <array>
#include <cmath>
#include <utility>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// The haze, the lit side of the stones, the valley relief, the shafts of light and the shadows on
// the plateau are all worked out from this point. The sky's colour stops and the moon are set in
// fixed coordinates and stay where they are if it moves. It must lie above the ground that is
// painted, because longShadow divides by the height between the two.
constexpr Vec2 sun{1012, 646};
// Used for the signs on the menhir and again as the place's wallLight, so that the two match.
constexpr Colour glyphLight = rgb(0x6ff5e6);

// Only the side of the sun that `x` falls on matters: stone to its left is lit from the right, and
// stone to its right from the left. A rock made of several outlines should pass one shared `x`, or
// its parts could be lit from opposite sides.
Stone sandstone(double x) {
    return {.tones = Palette::of({0x35204a, 0x572c56, 0x82405c, 0xb85f5e, 0xee9462}),
            .rim = rgb(0xffcf8e),
            .towardLight = {x < sun.x ? 0.85 : -0.85, -0.5},
            .facet = {38, 80},
            .strata = 0.11};
}

// Depends on the horizontal distance from the sun alone. The thunderheads, the backdrop of the
// valley and the buttes all blend toward this colour, which is what lets their lower edges run
// into one another.
Colour hazeAt(double x) {
    return mix(rgb(0xb8649c), rgb(0xffa07c), bell(x - sun.x, 280));
}

void paintSky(cairo_t* cr) {
    const Palette dusk{{210, rgb(0x171a4e)}, {370, rgb(0x2c2f7a)}, {480, rgb(0x58449a)}, {565, rgb(0xa4589f)},
                       {625, rgb(0xe8788f)}, {670, rgb(0xffa47e)}, {700, rgb(0xffc088)}};
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) {
        // Horizontal distance counts for only 0.55, so both glows are wider than they are high:
        // 100 units to the side weigh as much as 55 units up.
        const double away = std::hypot((at.x - sun.x) * 0.55, at.y - sun.y);
        // The palette is read higher up the farther a point is from the sun's column, so the bands
        // of colour bow down toward the sides. At 700 units away the shift is 0.00009 * 490000, or
        // about 44 units.
        const Colour sky = dusk(at.y - 0.00009 * (at.x - sun.x) * (at.x - sun.x));
        return mix(mix(sky, rgb(0xff9a70), 0.6 * bell(away, 150)), rgb(0xffe9a8), std::exp(-away / 52));
    });
    paintStars(cr, 520, 520);
    circle(cr, sun, 27);
    fill(cr, Brush::linear(sun - Vec2{0, 27}, sun + Vec2{0, 27}, {{0, rgb(0xfffef0)}, {1, rgb(0xffedb0)}}));
    glow(cr, {742, 372}, 60, rgb(0x9aa0ff, 0.2));
    circle(cr, {742, 372}, 17);
    paintCrescent(cr, {-4, -4}, rgb(0xfff0e0));
    // The moon's circle is still the current path after the crescent, so this faint fill covers
    // the whole disc and lets its dark side show.
    fill(cr, rgb(0xc0c0ff, 0.08));
}

void paintClouds(cairo_t* cr) {
    const Palette high = Palette::of({0x463a86, 0x7a4896, 0xd0639a, 0xff9a94});
    const Palette low = Palette::of({0xa8548e, 0xe0708a, 0xffa67e, 0xffe6a8});
    // Height dims the tone before it is looked up in the `high` palette, so the upper streaks are
    // the darkest. Near the sun the colour goes over to `low`, which takes the tone undimmed.
    const auto streak = [&](double tone, Vec2 at) {
        return mix(high(tone * ramp(100, 480, at.y)), low(tone),
                   bell(std::hypot((at.x - sun.x) * 0.4, at.y - sun.y), 150));
    };
    paintOvercast(cr, {.area = band(270, 680), .cover = 0.42, .seed = 3.4, .colourOf = streak});

    const Palette heaped = Palette::of({0x77509c, 0x9a58a0, 0xd8709a, 0xffa08e, 0xffd0a0});
    // The tone is cut into five steps, then sunk into the haze between y 560 and 690. From 650 to
    // 700 the cloud also fades out, so its foot leaves no hard edge against the sky.
    const auto thunderhead = [&](double tone, Vec2 at) {
        const Colour colour =
            mix(heaped(banded(tone, 5, 0.5)), hazeAt(at.x), 0.8 * smoothRamp(560, 690, at.y));
        return faded(colour, smoothRamp(700, 650, at.y));
    };
    // The sun stands between the two heaps, so the left one is lit from the right and the right
    // one from the left. These directions are written out and do not follow `sun`.
    paintHeap(cr, cumulus({330, 500, 900, 690}, 6), {.towardLight = {1, -0.3}, .colourOf = thunderhead});
    paintHeap(cr, cumulus({1130, 450, 1780, 690}, 14), {.towardLight = {-1, -0.3}, .colourOf = thunderhead});
}

/// A flat cap, a sheer cliff with a ledge, and a skirt of scree.
double butteHeight(std::span<const Mass> buttes, Vec2 plan) {
    // Taken from the place in plan and not from the butte, so neighbouring buttes share one
    // pattern of grooves. It is subtracted from the distance below, which pushes the cliff line in
    // and out.
    const double flutes = 6 * swell(plan.x / 30, plan.y / 30) + 9 * cellAt(plan.x / 13, plan.y / 13).edge;
    // Added to the lower cliff and taken from the upper one, so it moves the ledge between them up
    // or down without changing the full height.
    const double broken = 0.1 * banded(swell(plan.x / 21 + 5, plan.y / 21), 1, 0.2);
    return highestOf(buttes, plan, [&](double away, const Mass& butte) {
        const double outside = (away - 1) * butte.radius - flutes;
        // The skirt's width is limited by both height and radius, which keeps a thin spire from
        // standing on a huge cone: height 42 and radius 9 give min(31.5, 15.3) = 15.3. Adding back
        // 0.7 of the flutes leaves the scree with a smoother outline than the cliff.
        const double scree =
            ramp(std::min(butte.height * 0.75, butte.radius * 1.7), 0, outside + 0.7 * flutes);
        // The four shares, 0.07 for the cap, 0.2 and 0.35 for the cliffs and 0.38 for the scree,
        // add up to 1 on the summit. Read inward, the ground climbs until `outside` is 0, lies
        // flat to -1.5, climbs to -3.5, lies flat to -5 and rises to the cap at -8. At -1 it
        // stands at 0.73 plus `broken`.
        return 0.07 * ramp(-5, -8, outside) + (0.2 - broken) * ramp(-1.5, -3.5, outside) +
               (0.35 + broken) * ramp(3, 0, outside) + 0.38 * mix(easeIn(scree), banded(scree, 4, 0.5), 0.45);
    });
}

void paintValley(cairo_t* cr, std::span<const Mass> buttes, double foot, double nearHaze, double farHaze) {
    constexpr double depth = 220;
    const Palette rock = Palette::of({0x48246c, 0x70307a, 0xb2466c, 0xf07458, 0xffa868});
    const auto heightAt = [&](Vec2 plan) {
        const double benches =
            banded(unit(0.25 + 0.7 * fractal(plan.x / 110 + foot, plan.y / 70, 4)), 3, 0.16);
        // Taking the greater of the two lets the buttes rise out of the stepped valley floor
        // instead of riding on top of its steps.
        return std::max(butteHeight(buttes, plan) * 1.06, 15 * benches);
    };
    const auto colourOf = [&](const Spot& spot) {
        const double strata = banded(fractal(spot.height / 5, spot.at.x / 300, 2), 2, 0.3);
        const Colour colour = rock(banded(spot.light, 5, 0.4) + 0.09 * strata);
        const double haze =
            mix(nearHaze, farHaze, spot.plan.y / depth) + 0.28 * smoothRamp(60, 0, spot.height);
        // The haze has to be clamped: at the far side of the distant valley 0.62, plus 0.28 at
        // ground level, plus 0.15 below the sun comes to 1.05.
        return mix(colour, hazeAt(spot.at.x), unit(haze + 0.15 * bell(spot.at.x - sun.x, 90)));
    };
    paintRelief(cr, {.area = band(foot - 230, foot),
                     .depth = depth,
                     .tilt = 0.12,
                     .sunX = sun.x,
                     .sunSlope = 0.42,
                     .heightAt = heightAt,
                     .colourOf = colourOf});
}

void paintButtes(cairo_t* cr) {
    constexpr auto far = std::to_array<Mass>({
        {260, 130, 60, 46},
        {470, 120, 40, 40},
        {610, 150, 62, 34},
        {815, 120, 30, 48},
        {862, 110, 9, 42},
        {930, 160, 40, 22},
        {1085, 130, 24, 34},
        {1180, 150, 58, 30},
        {1380, 120, 50, 52},
        {1560, 140, 60, 38},
    });
    constexpr auto near = std::to_array<Mass>({
        {215, 120, 60, 150},
        {400, 150, 34, 104},
        {452, 140, 11, 88},
        {668, 130, 44, 112},
        {730, 118, 10, 98},
        {760, 150, 16, 62},
        {1128, 150, 12, 92},
        {1180, 130, 30, 124},
        {1330, 160, 50, 84},
        {1540, 120, 64, 140},
    });
    // Laid first, so that wherever the relief leaves a gap there is haze behind it and not bare
    // sky. The far valley must come before the near one, which has the lower foot and less haze
    // and covers part of it.
    wash(cr, band(horizon + 10, brink + 10), [](Vec2 at) { return hazeAt(at.x); });
    paintValley(cr, far, 726, 0.42, 0.62);
    paintValley(cr, near, 752, 0.17, 0.4);
    paintMist(cr, 745, 9, rgb(0xe8809a, 0.5));
    paintShafts(cr, sun, 480, rgb(0xffb070, 0.2));
    paintFlock(cr, {850, 560, 960, 600}, 7, rgb(0x6a3470));
}

/// How deep a point of the ground lies in the shadows that the buttes throw toward the viewer.
double longShadow(Vec2 at, Vec2 plan) {
    // Follows the ray from the sun through the point to where it crosses the brink, so the shadows
    // fan out toward the viewer. A point 100 units right of the sun, and twice as far below it as
    // the brink is, lands 50 units to the right. The noise roughens the edges.
    const double atBrink =
        sun.x + (at.x - sun.x) * (brink - sun.y) / (at.y - sun.y) + 9 * fractal(plan.x / 40, plan.y / 14, 2);
    double shade = 0;
    // Each pair is a shadow's middle and half width along the brink. With their soft edges they
    // cover 346 to 494, 604 to 756, 1114 to 1226 and 1306 to 1534. Since none overlap, the sum
    // stays within 1; a new one that overlaps would darken twice.
    for (const auto& [x, half] : {std::pair{680, 72}, {1170, 52}, {420, 70}, {1420, 110}}) {
        shade += smoothRamp(half + 4, half - 4, std::abs(atBrink - x));
    }
    return shade;
}

void paintPlateau(cairo_t* cr) {
    const Palette rock = Palette::of({0x38204c, 0x60305a, 0x8e4860, 0xbe6864, 0xe8946c, 0xffc488});
    paintGround(cr, 3, rgb(0xffd9a0), [&](Vec2 at, Vec2 plan) {
        const double sand = smoothRamp(0.12, 0.2, fractal(plan.x / 170 + 7, plan.y / 75, 4));
        const Slab slab = slabAt(plan, 44, 1, 0.55 + 0.45 * swell(plan.x / 60, plan.y / 60));
        const double ripple = std::sin(plan.y / 1.7 + 7 * swell(plan.x / 45, plan.y / 30) + plan.x / 9);
        // `sand` chooses between two surfaces: bare slabs with dark joints, or rippled sand that
        // hides the joints completely where it is full.
        const double surface = mix(0.075 * slab.tone - 0.2 * slab.joint, 0.06 + 0.02 * ripple, sand);
        const double sunlight = 0.27 * bell(plan.x - 100, 170) * ramp(880, 740, at.y);
        // At the brink, with the full patch of sunlight, the base reaches 0.1 + 0.44 + 0.27 =
        // 0.81, which leaves the top of the palette for the surface detail. A shadow takes off up
        // to 0.13.
        return rock(0.1 + 0.44 * ramp(910, 735, at.y) + sunlight + surface - 0.13 * longShadow(at, plan));
    });
    paintRubble(cr, 70, sandstone(middle));
    Dice dice(5);
    for (int i = 0; i < 60; ++i) {
        // One tuft in three is scattered over the foreground. The other forty stand in a strip
        // seven units deep along the brink and break up its straight edge.
        const Vec2 foot = dice.within(i % 3 == 0 ? band(800, 900) : band(brink + 2, brink + 9));
        paintTuft(cr, foot, dice.between(5, 11) * scaleAt(foot.y), rgb(0x55305a), rgb(0xf0b070));
    }
}

/// A juniper that the wind has bent and mostly stripped.
void paintJuniper(cairo_t* cr, Vec2 foot) {
    // The first limb is the trunk and the others start inside it, so the trunk must stay first: it
    // gets the greatest girth.
    const std::array<Points, 5> limbs{{
        {{0, 0}, {-5, -22}, {6, -44}, {-4, -68}, {-26, -88}},
        {{3, -40}, {18, -56}, {20, -78}, {30, -92}},
        {{-3, -26}, {-20, -38}, {-30, -40}, {-46, -54}},
        {{-3, -66}, {2, -86}, {-4, -104}},
        {{18, -58}, {32, -60}, {44, -70}},
    }};
    const Saved saved(cr, foot);
    paintFootShadow(cr, {}, 14);
    double girth = 7;
    for (const Points& limb : limbs) {
        ribbon(cr, limb, {girth, girth * 0.6, girth * 0.45, 0.4});
        Brush(rgb(0x42244c)).use(cr);
        cairo_fill_preserve(cr);
        paintCrescent(cr, {1.2, 0.5}, rgb(0xe08c68));
        // The outline outlived both the fill and the crescent. It is dropped here so that it does
        // not join the next limb's path.
        cairo_new_path(cr);
        // The girths run 7, 3.05, 2.06, 1.82 and 1.75, so the first step is steep and the later
        // limbs are nearly alike.
        girth = girth * 0.25 + 1.3;
    }
    const Palette needles = Palette::of({0x30204c, 0x44385c, 0x7c5c60, 0xe09c68});
    // Each clump sits on the tip of one of the first four limbs, and the fifth stays bare. If a
    // limb's last point moves, its clump must move with it.
    for (const auto& [centre, radius] :
         {Prop{{-5, -106}, 12}, Prop{{-30, -90}, 13}, Prop{{30, -93}, 10}, Prop{{-48, -56}, 8}}) {
        paintFoliage(cr, centre, radius, needles);
    }
}

void paintOutcrops(cairo_t* cr) {
    for (const double x : {200.0, 446.0, 1400.0, 1470.0, 1570.0}) paintFootShadow(cr, {x, 762}, 52);
    // One outline runs over the outside of the arch to {496, 758} and comes back along the inside,
    // so the opening lies outside the shape and needs no path of its own.
    const Points arch{{150, 762}, {150, 470}, {225, 462}, {250, 486}, {352, 494}, {372, 516}, {418, 526},
                      {440, 590}, {436, 640}, {458, 668}, {462, 716}, {496, 758}, {404, 760}, {408, 690},
                      {392, 610}, {350, 556}, {290, 545}, {246, 590}, {232, 680}, {258, 762}};
    craggy(cr, arch, 3.5);
    carve(cr, sandstone(0));
    const std::array<Points, 4> hoodoos{{
        {{1420, 756}, {1440, 690}, {1436, 630}, {1448, 596}, {1474, 596}, {1484, 660}, {1510, 756}},
        {{1424, 600}, {1430, 576}, {1470, 566}, {1498, 584}, {1488, 602}},
        {{1500, 764}, {1530, 670}, {1526, 570}, {1548, 500}, {1600, 474}, {1640, 480}, {1640, 766}},
        {{1350, 754}, {1362, 716}, {1392, 700}, {1424, 712}, {1440, 756}},
    }};
    // Painted in list order, so the cap in second place covers the top of the stem in first place.
    for (const Points& outline : hoodoos) {
        craggy(cr, outline, 3);
        carve(cr, sandstone(landscape.right));
    }
    for (const auto& [foot, size] : std::to_array<Prop>({{{270, 768}, 20},
                                                         {{392, 766}, 13},
                                                         {{486, 764}, 11},
                                                         {{1326, 766}, 10},
                                                         {{1500, 772}, 19},
                                                         {{590, 852}, 20},
                                                         {{622, 858}, 9},
                                                         {{1218, 858}, 22},
                                                         {{330, 880}, 38},
                                                         {{1480, 886}, 34}})) {
        paintBoulder(cr, foot, size, sandstone(foot.x));
        paintTuft(cr, foot + Vec2{size, 2}, size * 0.9, rgb(0x35204a), rgb(0xd88c68));
    }
}

// Painted from back to front. The juniper has to follow the outcrops, since its foot is at the
// edge of the lowest of them and it stands before that rock.
void paintMesa(cairo_t* cr) {
    paintSky(cr);
    paintClouds(cr);
    paintButtes(cr);
    paintPlateau(cr);
    paintOutcrops(cr);
    paintJuniper(cr, {1352, 764});
    paintMotes(cr, band(620, 800), 70, {0.5, 0}, rgb(0xffd9a0, 0.6));
}

/// A standing stone, carved with a sun and with signs that still glow.
void paintMenhir(cairo_t* cr) {
    craggy(cr, {{-20, 0}, {-16, -80}, {-12, -148}, {2, -172}, {13, -150}, {16, -70}, {20, 0}}, 1.2);
    carve(cr, sandstone(0));
    // The signs gather into one path that is stroked once at the end, so they share one line and
    // one halo. A sign is 21 units high and they are set 26 apart, which leaves 5 between them.
    haloed(cr, 5, glyphLight, [&] {
        circle(cr, {2, -132}, 5.5);
        circle(cr, {2, -132}, 1);
        polyline(cr, {{2, -126}, {2, -104}});
        for (const double y : {-98.0, -72.0, -46.0}) {
            polygon(cr, {{2, y}, {7, y + 6}, {2, y + 12}, {-3, y + 6}});
            polyline(cr, {{-4, y + 15}, {2, y + 21}, {8, y + 15}});
        }
        stroke(cr, lighter(glyphLight, 0.4), 1.3);
    });
    // The boulders come last and hide the line where the stone meets the ground.
    paintBoulder(cr, {-16, 3}, 13, sandstone(0));
    paintBoulder(cr, {17, 3}, 8, sandstone(0));
}

}  // namespace

const Place mesa{.paint = paintMesa,
                 .paintMarker = paintMenhir,
                 .wallLight = glyphLight,
                 .air = rgb(0xf8b0a8, 0.09),
                 .bloomThreshold = 0.78,
                 .postcard = {920, 630, 360}};

}  // namespace skyclash::art::scenery
