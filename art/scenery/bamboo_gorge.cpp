// Arena 1: a stone terrace in a bamboo gorge, on a misty morning.
#include <array>
#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Paints the gorge from back to front, since each painter simply covers what is already there:
// sky, three rows of towers with mist, a pagoda and a bridge between them, then three groves of
// bamboo around the terrace, with shafts of light and motes over them. Depth is told by colour:
// the distant painters take a haze that mixes their colours towards the mist and that falls to
// zero for the nearest grove. The dice are seeded with fixed numbers or places, so the picture
// does not depend on earlier calls. A separate painter draws the lantern post around its own
// origin, and the record at the end hands both painters over.
constexpr Vec2 sun{730, 440};
constexpr Color mist = rgb(0xdcefd8);
constexpr Color lanternLight = rgb(0xffc46a);

// The light comes from the upper left, as y grows downwards. The facet size is left at its default
// here: paintBoulder replaces it with one that fits the boulder, while the foot of the lantern
// post is carved with the default.
Stone mossyStone() {
    return {.tones = Palette::of({0x173a40, 0x2a5552, 0x487466, 0x7a9c7a, 0xb4c890}),
            .rim = rgb(0xe4f0a8),
            .towardLight = {-0.4, -0.9}};
}

void paintSky(cairo_t* cr) {
    const Palette morning{
        {210, rgb(0x5aa0ac)}, {420, rgb(0x8cc6bc)}, {600, rgb(0xcfe8d0)}, {750, rgb(0xb4dccb)}};
    // The wash runs 20 past the brink, so the uneven edge of the ground painted later has sky
    // behind it and no gap.
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) {
        // The factor 1.25 is capped at 1, which gives the glow a flat heart: within about 27 of
        // the sun the colour is fully pale, and at 120 it has dropped to 0.46.
        return mix(morning(at.y), rgb(0xfffbd8), std::min(1.0, 1.25 * std::exp(-length(at - sun) / 120)));
    });
    const auto veil = [](double tone, Vec2) { return mix(rgb(0xb8dccc, 0.5), rgb(0xfffbe4, 0.7), tone); };
    paintOvercast(cr, {.area = band(200, 600), .cover = 0.42, .seed = 11, .colorOf = veil});
}

/// Limestone towers, wooded wherever a tree can stand, with their feet in the mist.
void paintTowers(cairo_t* cr, std::span<const Mass> towers, double foot, double haze) {
    const Palette rock = Palette::of({0x1c4652, 0x346264, 0x7c9c88, 0xd6d8ac});
    const Palette forest = Palette::of({0x16444a, 0x25624f, 0x549458, 0xb4d070});
    // The flutes are added to the distance and not to the height, so they crinkle the outline of a
    // tower as well as its walls.
    const auto heightAt = [&](Vec2 plan) {
        const double flutes = 0.2 * fractal(plan.x / 34, plan.y / 34, 3);
        const double height = highestOf(towers, plan, [&](double away, const Mass&) {
            const double out = away + flutes;
            // Past out = 1 the cube exceeds 1, and without the clamp the square root below would
            // be taken of a negative number. Only the last term still falls there, from 0.09 at
            // out = 1 to 0 at 1.7, which gives each tower a low skirt.
            const double dome = std::max(0.0, 1 - out * out * out);
            // Half of the dome is cut into four steps and half stays smooth, so ledges show
            // without turning the tower into a staircase.
            return 0.78 * mix(banded(std::sqrt(dome), 4, 0.5), dome, 0.5) + 0.22 * (1 - out / 1.7);
        });
        // Heights below zero pass through untouched, so the treetop bumps roughen the towers but
        // not the empty ground between them.
        return height < 0 ? height : height + 4 * billows(plan.x / 8, plan.y / 8, 1);
    };
    const auto colorOf = [&](const Spot& spot) {
        const double leaves = billows(spot.at.x / 8, spot.at.y / 6, 2);
        // The same leaf noise decides where trees grow and how they are shaded, so the edge of the
        // wood follows its clumps. The ramp from 0.38 to 0.43 is narrow on purpose: a spot is
        // nearly always either rock or forest.
        const double growth = spot.level + 0.35 * leaves + 0.3 * swell(spot.at.x / 30, spot.at.y / 22);
        const Color color =
            mix(rock(banded(spot.light, 4, 0.4)), forest(banded(0.7 * spot.light + 0.45 * leaves, 4, 0.4)),
                smoothRamp(0.38, 0.43, growth));
        // The haze itself is warmer mist near the sun's column and a cooler blue-green away from
        // it.
        const Color hazy = mix(color, mix(rgb(0x9ccfc6), mist, bell(spot.at.x - sun.x, 260)), haze);
        // The last 150 above the foot sink into mist, up to 85 percent. With a foot at 720 the
        // fading starts at y = 570. It comes after the haze, so even the nearest row loses its
        // base.
        return mix(hazy, mist, 0.85 * smoothRamp(foot - 150, foot, spot.at.y));
    };
    paintRelief(cr, {.area = band(foot - 420, foot),
                     .depth = 130,
                     .tilt = 0.1,
                     .sunX = sun.x + 60,
                     .sunSlope = 1.1,
                     .heightAt = heightAt,
                     .colorOf = colorOf});
}

// Storeys are stacked upwards from the foot, each 10 higher and 1.6 narrower on either side, so
// the half width goes 10, 8.4, 6.8, 5.2. Working upwards matters: each wall covers the peak of the
// roof below it. The top roof peaks at -44, and the spire starts at -43 to overlap it.
void paintPagoda(cairo_t* cr, Vec2 foot) {
    const Saved saved(cr, foot);
    for (int storey = 0; storey < 4; ++storey) {
        const double y = -storey * 10.0;
        const double half = 10 - storey * 1.6;
        rectangle(cr, {-half, y - 8, half, y + 2});
        fill(cr, Brush::linear({-half, 0}, {half, 0}, {{0, rgb(0xd89a80)}, {1, rgb(0x96706c)}}));
        rectangle(cr, {-1.3, y - 5, 1.3, y - 1});
        fill(cr, rgb(0xffeab0));
        polygon(cr, {{-half - 8, y - 9},
                     {-half - 3, y - 5.5},
                     {half + 3, y - 5.5},
                     {half + 8, y - 9},
                     {half, y - 8.5},
                     {0, y - 14},
                     {-half, y - 8.5}});
        fill(cr, rgb(0x487a7a));
    }
    polyline(cr, {{0, -43}, {0, -54}});
    stroke(cr, rgb(0x487a7a), 1);
}

void paintBridge(cairo_t* cr) {
    const Saved saved(cr, {905, 742});
    // The deck is a parabola with its crown at -54. At the outermost posts, x = 156 either way, it
    // has dropped by 46.8 to -7.2.
    const auto deck = [](double x) { return -54 + x * x / 520; };
    Points top;
    Points rail;
    for (int post = -12; post <= 12; ++post) {
        const double x = post * 13.0;
        top.push_back({x, deck(x)});
        rail.push_back({x, deck(x) - 6});
        // The posts stay in the current path, so the single stroke after the rail draws both.
        polyline(cr, {{x, deck(x)}, {x, deck(x) - 8.5}});
    }
    spline(cr, rail);
    stroke(cr, Brush::linear({0, -60}, {0, -5}, {{0, rgb(0xc4847c)}, {1, faded(mist, 0)}}), 1.5);
    withOpacity(cr, 0.9, [&] {
        polygon(cr, top);
        const Brush masonry = Brush::linear({0, -54}, {0, -6}, {{0, rgb(0x7aa8a0)}, {1, faded(mist, 0.3)}});
        paintCrescent(cr, {0, 2}, rgb(0x4f807e));
        fill(cr, masonry);
        // CLEAR erases whatever it covers and ignores the colour, so black has no meaning here. It
        // has to come last and inside the opacity group, where it opens the arches in the bridge
        // alone; on the picture itself it would cut through the towers too. The middle arch
        // reaches up to -46, which leaves 8 of masonry under the crown.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        ellipse(cr, {0, -4}, {44, 42});
        ellipse(cr, {-78, -2}, {25, 28});
        ellipse(cr, {78, -2}, {25, 28});
        fill(cr, black);
    });
}

void paintGorge(cairo_t* cr) {
    constexpr auto far = std::to_array<Mass>({
        {300, 70, 50, 220},
        {480, 70, 44, 190},
        {730, 70, 36, 130},
        {800, 80, 30, 165},
        {868, 70, 28, 105},
        {948, 70, 34, 178},
        {1000, 60, 26, 120},
        {1260, 70, 48, 230},
        {1450, 70, 50, 200},
    });
    constexpr auto between = std::to_array<Mass>({
        {390, 70, 52, 250},
        {690, 70, 40, 190},
        {760, 60, 26, 100},
        {1036, 70, 42, 128},
        {1380, 70, 56, 290},
    });
    constexpr auto near = std::to_array<Mass>({
        {230, 70, 66, 370},
        {530, 75, 62, 330},
        {612, 60, 40, 190},
        {1168, 75, 64, 290},
        {1250, 60, 44, 200},
        {1560, 70, 66, 360},
    });
    // From row to row the foot drops and the haze thins: 720 with 0.8, 738 with 0.55, 760 with
    // 0.27. Keep both in step when adding a row, or it will seem to float at the wrong distance.
    paintTowers(cr, far, 720, 0.8);
    paintMist(cr, 640, 20, faded(mist, 0.6));
    // This goes in before the next row, whose tower at x = 1036 can then overlap the foot of the
    // pagoda.
    paintPagoda(cr, {1034, 606});
    paintTowers(cr, between, 738, 0.55);
    paintMist(cr, 690, 18, faded(mist, 0.6));
    paintBridge(cr);
    paintTowers(cr, near, 760, 0.27);
    // The fall needs the near towers behind it, and the dense mist at 738 must follow to hide
    // where it ends at 745.
    paintWaterfall(cr, {1146, 560, 1164, 745}, rgb(0xb4dcdc), white);
    paintMist(cr, 520, 13, faded(mist, 0.35));
    paintMist(cr, 738, 15, faded(mist, 0.8));
    paintFlock(cr, {820, 520, 920, 570}, 5, rgb(0x5a8c8c));
}

void paintSpray(cairo_t* cr, Vec2 from, double degrees, double size, Color leaf, Dice& dice) {
    const Vec2 reach = heading(degrees) * size * 2;
    // The middle of the twig is lifted and its end lowered, so it arches under its own weight.
    const Points twig{from, from + reach * 0.55 - Vec2{0, size * 0.15}, from + reach + Vec2{0, size * 0.25}};
    spline(cr, twig);
    stroke(cr, leaf, size * 0.035);
    for (int i = 0; i < 9; ++i) {
        // Leaves hang in turn from the middle and the tip, five and four of them, and none from
        // the base, which sits against the cane.
        const Vec2 stalk = twig[1 + i % 2];
        // The added downward part makes leaves droop whichever way the twig points. The vector's
        // length does not matter, as only its direction is used.
        const Vec2 way = heading(degrees + dice.spread(65)) + Vec2{0, 0.65};
        const Saved saved(cr, stalk, directionTo({}, way), Vec2{size, size} * dice.between(0.7, 1.2));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.2, -0.14, 0.55, -0.1, 1, 0.03);
        cairo_curve_to(cr, 0.55, 0.08, 0.2, 0.1, 0, 0);
        // Cubing the roll keeps bright leaves rare: a roll of 0.5 gives a mix of just 0.05,
        // against 0.4 at the most.
        fill(cr, mix(leaf, rgb(0xd0e880), 0.4 * std::pow(dice.roll(), 3)));
    }
}

// Builds a cane joint by joint from the ground, carrying the position and the lean from one to the
// next. Canes bow towards the middle of the picture and are lit on that side, and thin ones bend
// more: the factor 8 / (girth + 3) is 1.7 for a girth of 1.7 but 1.03 for 4.8.
void paintCane(cairo_t* cr, Vec2 foot, double girth, double haze, Dice& dice) {
    const Color green = mix(mix(rgb(0x2f7a48), rgb(0x6a9c3c), dice.roll()), rgb(0xa4d2bc), haze);
    const Color dark = mix(rgb(0x123c38), rgb(0x8cc0b4), haze);
    const double inward = foot.x < middle ? -1 : 1;
    const double bend = inward * dice.between(0.2, 1.3) * 8 / (girth + 3);
    const int joints = static_cast<int>(dice.between(13, 19));
    double degrees = dice.spread(4);
    Vec2 at = foot;
    for (int joint = 0; joint < joints; ++joint) {
        const double tall = (14 + girth * 5) * dice.between(0.9, 1.1);
        // Starting with 0.8 keeps the division in floating point; whole numbers alone would give
        // 0. The taper is slow at first: joint 14 of 15 still has 30 percent of the girth, and no
        // joint falls to 20.
        const double half = girth * (1 - 0.8 * joint * joint / (joints * joints));
        {
            const Saved saved(cr, at, degrees);
            // The 0.3 below the origin overlaps the previous joint and hides the seam.
            rectangle(cr, {-half, -tall, half, 0.3});
            fill(cr, Brush::linear({inward * -half, 0}, {inward * half, 0},
                                   {{0, mix(green, rgb(0xf0f8b0), 0.5)},
                                    {0.3, green},
                                    {0.6, green},
                                    {0.7, mix(green, dark, 0.6)},
                                    {1, dark}}));
            roundedBox(cr, {-half * 1.16, -0.9, half * 1.16, 0.9}, 0.8);
            fill(cr,
                 Brush::linear({0, -0.9}, {0, 0.9}, {{0, dark}, {0.5, dark}, {0.6, lighter(green, 0.4)}}));
        }
        // The step uses the lean this joint was drawn with, so the next one starts exactly at its
        // top. Only then may the lean change, and by more at each joint, which keeps the base
        // straight and the crown curved.
        at = at + heading(90 + degrees) * tall;
        degrees += bend * joint / 6;
        // The lowest three joints stay bare. After that the chance of a spray climbs from 0.45 at
        // joint 3 to certainty at joint 14.
        if (joint > 2 && dice.chance(0.3 + 0.05 * joint)) {
            paintSpray(cr, at, (dice.chance(0.5) ? 20 : 160) + dice.spread(25), 11 + girth * 2,
                       mix(green, dark, dice.roll()), dice);
        }
    }
}

/// Both sides of a grove that leaves `clearing` free on either side of the middle.
void paintGrove(cairo_t* cr, int canes, double clearing, double y, double girth, double haze) {
    // The count is also the seed, so adding a single cane reshuffles the whole grove.
    Dice dice(canes);
    for (int i = 0; i < canes; ++i) {
        const double out = mix(clearing, landscape.width() / 2, (i + dice.spread(1.5)) / canes);
        // Even canes go right and odd ones left, so both sides fill outwards together.
        const Vec2 foot{middle + (i % 2 == 0 ? out : -out), y + dice.spread(3)};
        paintCane(cr, foot, girth * dice.between(0.7, 1.2), haze, dice);
        paintTuft(cr, foot + Vec2{0, 2}, girth * 4, mix(rgb(0x1c4a40), mist, haze),
                  mix(rgb(0x8cc050), mist, haze));
    }
}

void paintTerrace(cairo_t* cr) {
    const Palette stone = Palette::of({0x1a3a44, 0x35585c, 0x5a7e76, 0x8ca892, 0xc0d2ae, 0xeef2c8});
    const Palette moss = Palette::of({0x12363a, 0x20523f, 0x3c7444, 0x6c9c50, 0xa8c868, 0xdcec90});
    paintGround(cr, 1.5, rgb(0xf0f8d0), [&](Vec2 at, Vec2 plan) {
        const Slab slab = slabAt(plan, 46, 0.7, 0.9);
        const double tufts = billows(plan.x / 6, plan.y / 11, 2);
        // Moss gathers within 6 of a joint and, from 260 to 520 off the middle, gains a full 1,
        // far above the threshold of about 0.6. The stone therefore shows mainly in the centre.
        const double growth = fractal(plan.x / 90, plan.y / 80, 3) + 0.3 * tufts +
                              0.5 * ramp(6, 0, slab.cell.edge * 46) + ramp(260, 520, std::abs(plan.x));
        const double dapple = smoothRamp(
            -0.1, 0.25, fractal((plan.x + plan.y) / 75, plan.y / 36, 3) + 0.3 - std::abs(plan.x) / 700);
        // Light falls from 0.62 at the far edge to 0.14 at y = 910, before up to 0.14 of dappling,
        // which thins towards the sides.
        const double light = 0.14 + 0.48 * ramp(910, 735, at.y) + 0.14 * dapple;
        const Color color =
            mix(stone(light + 0.07 * slab.tone - 0.22 * slab.joint),
                moss(light + 0.2 * (banded(tufts, 3, 0.4) - 0.4)), smoothRamp(0.56, 0.62, growth));
        return mix(color, mist, 0.4 * ramp(765, 740, at.y));
    });
    paintRubble(cr, 24, mossyStone());
    Dice dice(8);
    for (int i = 0; i < 260; ++i) {
        const Vec2 at = dice.within(band(brink + 6, landscape.bottom));
        ellipse(cr, at, Vec2{3, 0.55} * scaleAt(at.y), dice.spread(24));
        fill(cr, faded(mix(rgb(0xe0cc70), rgb(0x80ac50), dice.roll()), 0.75));
    }
    for (const auto& [foot, size] : std::to_array<Lobe>({{{640, 750}, 12},
                                                         {{660, 751}, 7},
                                                         {{1130, 750}, 10},
                                                         {{590, 878}, 26},
                                                         {{1200, 874}, 20},
                                                         {{350, 850}, 30},
                                                         {{1470, 860}, 32}})) {
        paintBoulder(cr, foot, size, mossyStone());
        // The tuft stands at the boulder's left end and is painted after it, to overlap the stone.
        // The boulder of size 30 at {350, 850} gets one of height 33 at {320, 852}.
        paintTuft(cr, foot + Vec2{-size, 2}, size * 1.1, rgb(0x173a40), rgb(0x9cc858));
    }
}

// The first grove precedes the terrace, whose edge covers its feet; the other two stand on the
// stone. Towards the viewer the groves get sparser, thicker and clearer, and their clearing widens
// from 290 to 425 to keep the middle open. The shafts fall before the last grove, which therefore
// stays dark in front of them.
void paintBambooGorge(cairo_t* cr) {
    paintSky(cr);
    paintGorge(cr);
    paintGrove(cr, 56, 290, brink + 4, 1.7, 0.62);
    paintMist(cr, 730, 22, faded(mist, 0.4));
    paintTerrace(cr);
    paintGrove(cr, 34, 345, brink + 8, 2.8, 0.3);
    paintShafts(cr, sun - Vec2{90, 130}, 640, rgb(0xfff4b8, 0.34));
    paintGrove(cr, 16, 425, floorLine, 4.8, 0);
    paintMotes(cr, band(480, 780), 60, {1.2, 0.7}, rgb(0xd8e878, 0.9));
}

/// A lacquered post on a stone foot, with a paper lantern on its arm.
void paintLanternPost(cairo_t* cr) {
    rectangle(cr, {-6, -160, 6, -10});
    fill(cr, Brush::linear({-6, 0}, {6, 0},
                           {{0, rgb(0x5e2030)},
                            {0.4, rgb(0x7e2832)},
                            {0.45, rgb(0xb83c38)},
                            {0.85, rgb(0xc84c3c)},
                            {1, rgb(0xffa070)}}));
    for (const double y : {-26.0, -31.0, -128.0}) rectangle(cr, {-6.6, y, 6.6, y + 2.4});
    fill(cr, Brush::linear({-6, 0}, {6, 0}, {{0, rgb(0x7a5a34)}, {1, rgb(0xffd880)}}));
    rectangle(cr, {-18, -148, 32, -143.5});
    rectangle(cr, {24.6, -144, 25.4, -100});
    fill(cr, rgb(0x4a2430));
    polygon(cr, {{-27, -165},
                 {-18, -157},
                 {18, -157},
                 {27, -165},
                 {13, -164},
                 {2, -174},
                 {0, -182},
                 {-2, -174},
                 {-13, -164}});
    fillShaded(cr, rgb(0x2e6460), {0, -3});
    // The stone foot follows the post because it has to hide its lower end. The path that craggy
    // leaves behind is what carve works on, so nothing may be drawn between the two.
    craggy(cr, {{-14, 1}, {-11, -17}, {11, -17}, {14, 1}}, 0.7);
    carve(cr, mossyStone());

    const Vec2 lantern{25, -124};
    glow(cr, lantern, 36, faded(lanternLight, 0.5));
    ellipse(cr, lantern, {9, 11.5});
    fill(cr, Brush::radial(lantern, 12, {{0, rgb(0xfffad0)}, {0.55, lanternLight}, {1, rgb(0xe8603c)}}));
    // Both ellipses are nearly as tall as the lantern but narrower, so they meet at its ends like
    // the ribs of a paper shade.
    for (const double width : {3.0, 6.6}) ellipse(cr, lantern, {width, 11.3});
    stroke(cr, rgb(0xc8502c, 0.45), 0.5);
    for (const double y : {-12.6, 10.2}) rectangle(cr, Box::at(lantern.x - 4, lantern.y + y, 8, 2.4));
    fill(cr, rgb(0x4a2430));
    ribbon(cr, {{25, -108}, {25.3, -101}, {26.5, -92}}, {0.8, 1.6, 1.2});
    fill(cr, rgb(0xc83c38));
}

}  // namespace

// The light on walls takes the lantern's own colour, so a change to that constant alters both.
const Place bambooGorge{.paint = paintBambooGorge,
                        .paintMarker = paintLanternPost,
                        .wallLight = lanternLight,
                        .bloomThreshold = 0.93,
                        .postcard = {900, 610, 410}};

}  // namespace skyclash::art::scenery
