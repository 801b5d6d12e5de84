// Arena 5: a splinter of a shattered moon, under a total eclipse.
#include <array>
#include <cmath>

#include "art/scenery/arenas/broken_globe.h"
#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// The light of the whole scene comes from here: the corona, the lit side of each rock, the relief
// of the highlands and the broken globe all take this point.
constexpr Vec2 eclipse{850, 592};
constexpr double eclipseRadius = 52;
// Shared by the globe, the rifts in the ground, the obelisk and the place's wallLight, so a change
// recolours all of them.
constexpr Colour riftLight = rgb(0xe070ff);

Stone moonRock(Vec2 at) {
    return {.tones = Palette::of({0x1c1444, 0x32245e, 0x543c80, 0x8860a4, 0xd09cbc}),
            .rim = rgb(0xffdcb0),
            .towardLight = heading(directionTo(at, eclipse)),
            .facet = {16, 18}};
}

void paintSpace(cairo_t* cr) {
    const Palette space{{210, rgb(0x100c34)},
                        {460, rgb(0x221656)},
                        {600, rgb(0x341e68)},
                        {680, rgb(0x66348a)},
                        {735, rgb(0xc06ca4)}};
    const auto nebula = [&](Vec2 at) {
        // The noise is read at coordinates that are themselves pushed about by noise, which turns
        // plain blotches into swirls. The two pushes are read 9 apart, so that x and y do not move
        // in step.
        const Vec2 swirl =
            at * (1.0 / 210) +
            Vec2{fractal(at.x / 150, at.y / 150, 3), fractal(at.x / 150 + 9, at.y / 150, 3)} * 0.14;
        // The lane of gas is centred on y 500 in the middle of the scene and climbs to the right
        // by 24 units for each 100.
        const double lane = bell(at.y - 500 + (at.x - middle) * 0.24, 190);
        const double gas = lane * (0.3 + 0.25 * swell(swirl.x, swirl.y) +
                                   0.55 * ridges(swirl.x * 0.8, swirl.y * 1.4 + swirl.x * 0.3, 5));
        const Colour tint = mix(rgb(0xb02c90), rgb(0x2070d0),
                                smoothRamp(600, 1400, at.x + 300 * swell(swirl.x, swirl.y + 7)));
        // Squaring the gas thins out its faint parts: a value of 1 adds 0.7 of the tint, but a
        // value of 0.5 only 0.175.
        return lit(space(at.y), tint, 0.7 * gas * gas);
    };
    wash(cr, band(landscape.top, brink + 20), nebula, 0.5);
    paintStars(cr, 1900, 780);
}

void paintEclipse(cairo_t* cr) {
    const Palette fire{{0, rgb(0x802890, 0)},
                       {0.2, rgb(0xc03888, 0.5)},
                       {0.45, rgb(0xff8060, 0.85)},
                       {0.7, rgb(0xffd080)},
                       {1, rgb(0xfffcf0)}};
    const auto corona = [&](Vec2 at) {
        // Held to at least 1, because the next line divides by it and the centre of the eclipse
        // lies inside the area.
        const double away = std::max(length(at - eclipse), 1.0);
        // A direction instead of an angle goes into the noise, so there is no seam where a full
        // turn closes. The turn grows with distance, which bends the streamers.
        const Vec2 way = rotated((at - eclipse) * (1 / away), away * 0.04);
        const double streamers = 0.5 * swell(way.x * 2.2 + 4, way.y * 2.2) +
                                 0.3 * swell(way.x * 8, way.y * 8) + 0.13 * swell(way.x * 26, way.y * 26);
        const double out = away - eclipseRadius;
        // A tight ring that dies off within a few units is added to a wide glow whose reach
        // follows the streamers: 44 * exp(0.5) is about 73 units, and 44 * exp(-0.5) about 27. The
        // last factor comes to nothing at 260, half the width of the washed box, so the corona has
        // no square edge.
        return fire((0.45 * std::exp(-out / 6) + 0.66 * std::exp(-out / (44 * std::exp(streamers)))) *
                    smoothRamp(260, 150, away));
    };
    shining(cr, [&] { wash(cr, Box::centred(520, 520).moved(eclipse), corona); });
    // Must come after the corona, whose exponentials climb far above 1 inside this radius. The
    // disc covers that.
    circle(cr, eclipse, eclipseRadius);
    fill(cr, Brush::radial(eclipse, eclipseRadius,
                           {{0, rgb(0x0c0820)}, {0.85, rgb(0x1a0e34)}, {1, rgb(0x48204c)}}));
    // The last bead of light sits exactly on the rim. Two soft glows are laid around two thin
    // ones, one wide and one tall, which make the cross of a flare.
    const Vec2 bead = eclipse + heading(38) * eclipseRadius;
    glow(cr, bead, 26, rgb(0xfff0d0, 0.85));
    glow(cr, bead, {110, 1.8}, white);
    glow(cr, bead, {1.6, 44}, white);
    glow(cr, bead, 9, white);
}

// Draws from the caller's dice, so the shape of a shard depends on all the rolls made before it.
// An extra roll or shard changes those that follow.
void paintShard(cairo_t* cr, Vec2 centre, double size, Dice& dice) {
    Stone stone = moonRock(centre);
    stone.facet = {size * 0.8, size * 0.9};
    // Small shards lose their bright rim by degrees, since it would swallow them: at size 6 it is
    // whole, and toward 0 it vanishes.
    stone.rim = faded(stone.rim, ramp(0, 6, size));
    lump(cr, centre, {size * dice.between(0.8, 1.2), size * dice.between(0.7, 1.2)}, dice);
    carve(cr, stone);
}

/// The debris has spread into a belt, which arches over the eclipse.
void paintBelt(cairo_t* cr) {
    const Points belt =
        sampleSpline({{160, 690}, {400, 590}, {640, 500}, {880, 462}, {1100, 480}, {1240, 530}}, 70);
    Dice dice(7);
    for (const Vec2 at : belt) {
        glow(cr, at, 34, rgb(0xb070d0, 0.012));
        // Two rolls are added for the height, so the debris crowds toward the middle of the belt
        // and thins out above and below.
        const Vec2 scatter{dice.spread(20), dice.spread(26) + dice.spread(26)};
        // The ninth power makes large shards rare: a roll of 0.5 gives a size of 0.81, 0.9 gives
        // 3.5, and only a roll close to 1 comes near 7.8.
        paintShard(cr, at + scatter, 0.8 + 7 * std::pow(dice.roll(), 9), dice);
        // The speck of dust goes to the other side of the belt from its shard, at 0.6 of the
        // distance.
        circle(cr, at + scatter * -0.6, dice.between(0.3, 0.9));
        fill(cr, rgb(0xe0b0e0, 0.6));
    }
    // Placed by hand but shaped by the same dice, so a change to the number of points in the belt
    // reshapes these too.
    for (const auto& [centre, size] : std::to_array<Prop>({{{640, 574}, 22},
                                                           {{684, 606}, 8},
                                                           {{604, 620}, 10},
                                                           {{1000, 664}, 7},
                                                           {{984, 560}, 5},
                                                           {{380, 440}, 46},
                                                           {{460, 392}, 16},
                                                           {{300, 520}, 18},
                                                           {{800, 330}, 24},
                                                           {{1520, 590}, 22}})) {
        paintShard(cr, centre, size, dice);
    }
}

void paintHighlands(cairo_t* cr, std::span<const Mass> peaks, double foot, double haze) {
    constexpr auto craters = std::to_array<Mass>(
        {{790, 60, 46, 13}, {1010, 80, 58, 15}, {905, 130, 30, 9}, {480, 50, 44, 14}, {1340, 50, 48, 14}});
    const Palette rock = Palette::of({0x1c1644, 0x34286a, 0x6c4c94, 0xc88cac, 0xffd8b8});
    const auto heightAt = [&](Vec2 plan) {
        const double walls =
            highestOf(craters, plan + Vec2{(foot - brink) * 5, 0},
                      [](double away, const Mass&) { return std::exp(-4.5 * std::abs(away - 1)); });
        // The walls are added to the peaks and not compared with them, so a crater can lie across
        // a slope. The lower limit of 0 keeps them from digging into the ground.
        return craggyPeaks(peaks, plan, 60) + std::max(walls, 0.0);
    };
    const auto colourOf = [&](const Spot& spot) {
        return mix(rock(banded(spot.light, 5, 0.4)), rgb(0xa060a8),
                   unit(haze + 0.35 * smoothRamp(50, 0, spot.height)));
    };
    paintRelief(cr, {.area = band(foot - 240, foot),
                     .depth = 150,
                     .tilt = 0.16,
                     .sunX = eclipse.x,
                     .sunSlope = 0.4,
                     .heightAt = heightAt,
                     .colourOf = colourOf});
}

void paintRegolith(cairo_t* cr) {
    const Palette dust = Palette::of({0x171236, 0x2e2458, 0x50427e, 0x7c68a0, 0xb498bc, 0xf0d0cc});
    // The near wall of a pit is hidden; its far wall is in shade, and its lip catches the light.
    const auto pits = [](Vec2 plan, double spacing) {
        const Cell cell = cellAt(plan.x / spacing, plan.y / spacing, 0.7);
        // Cells with a low lot stay empty. The others have a radius of at least 0.135 of a cell,
        // so the divisions below do not meet a zero.
        if (cell.lot < 0.45) return 0.0;
        const double radius = 0.3 * cell.lot;
        const double away = length(cell.offset) / radius + 0.06 * swell(plan.x / 6, plan.y / 6);
        // A second circle, moved by 0.6 of the radius, marks the part of the floor that the light
        // reaches. There the pit darkens the dust by 0.05, elsewhere by 0.2.
        const double sunlitFloor =
            smoothRamp(1.02, 0.94, length(cell.offset + Vec2{0, radius * 0.6}) / radius);
        return smoothRamp(1.02, 0.95, away) * (-0.2 + 0.15 * sunlitFloor) + 0.1 * bell(away - 1.1, 0.13);
    };
    paintGround(cr, 3, rgb(0xffe0c8), [&](Vec2 at, Vec2 plan) {
        const double mottle = 0.05 * banded(fractal(plan.x / 50, plan.y / 36, 5), 2, 0.25);
        const double light =
            0.16 + 0.46 * ramp(910, 735, at.y) + 0.18 * bell(plan.x, 170) * ramp(880, 740, at.y);
        // Two sizes of pit are laid over each other. On the grid of 104 the smallest radius is
        // about 14 units, on the grid of 41 about 5.5.
        const Colour colour = dust(light + mottle + pits(plan, 104) + 0.4 * pits(plan, 41));
        // Where the noise falls to -0.35 or below, the width is 0 and the glow, which is
        // multiplied by it, goes out. That breaks the rifts into separate stretches.
        const double width = 1.1 * unit(0.35 + swell(plan.x / 170 + 2, plan.y / 120));
        const Slab rift = slabAt(plan + Vec2{0, 7 * swell(plan.x / 22, 0.5)}, 170, 1, width);
        return mix(lit(colour, riftLight, 0.4 * width * std::exp(-rift.cell.edge * 34)),
                   lighter(riftLight, 0.3), 0.85 * rift.joint);
    });
    paintRubble(cr, 110, moonRock({middle, floorLine}));
    for (const auto& [foot, size] : std::to_array<Prop>({{{250, 770}, 42},
                                                         {{316, 772}, 18},
                                                         {{430, 760}, 16},
                                                         {{1400, 762}, 22},
                                                         {{1540, 774}, 46},
                                                         {{586, 854}, 18},
                                                         {{1222, 858}, 22}})) {
        paintBoulder(cr, foot, size, moonRock(foot));
    }
}

void paintShatteredMoon(cairo_t* cr) {
    constexpr auto far = std::to_array<Mass>({{330, 110, 100, 100},
                                              {530, 110, 80, 80},
                                              {715, 100, 54, 40},
                                              {1050, 100, 60, 36},
                                              {1320, 110, 90, 80},
                                              {1500, 110, 80, 90}});
    constexpr auto near = std::to_array<Mass>({{220, 120, 110, 180},
                                               {330, 100, 60, 96},
                                               {440, 110, 74, 104},
                                               {612, 110, 70, 88},
                                               {664, 90, 44, 52},
                                               {1210, 100, 66, 62},
                                               {1430, 110, 84, 120},
                                               {1590, 120, 110, 190}});
    // Painted from back to front. The globe goes over the belt but under both ranges, and the far
    // range, with twice the haze, must come before the near one. The ground follows the mist and
    // covers what spills below the brink.
    paintSpace(cr);
    paintEclipse(cr);
    paintBelt(cr);
    paintBrokenGlobe(cr, {1160, 540}, 100, eclipse, riftLight);
    paintHighlands(cr, far, 728, 0.5);
    paintHighlands(cr, near, 752, 0.24);
    paintMist(cr, 738, 18, rgb(0xc078c0, 0.55));
    paintRegolith(cr);
    paintMotes(cr, band(620, 840), 80, {0, -0.8}, rgb(0xf0b0ff, 0.8));
}

/// An obelisk in pieces, which hang in the air on a thread of light.
void paintFloatingObelisk(cairo_t* cr) {
    const std::array<Points, 4> pieces{{
        {{-19, 0}, {-16, -44}, {-2, -38}, {16, -50}, {19, 0}},
        {{-16, -54}, {-2, -48}, {15, -60}, {13, -96}, {3, -101}, {-14, -92}},
        {{-12, -103}, {4, -112}, {14, -107}, {12, -136}, {-10, -140}},
        {{-11, -151}, {10, -147}, {8, -168}, {-1, -188}, {-10, -168}},
    }};
    // The glow and the thread go down before the pieces, so they show only in the gaps between
    // them.
    glow(cr, {0, -95}, {34, 120}, faded(riftLight, 0.5));
    ribbon(cr, {{0, -20}, {0, -90}, {0, -165}}, {4, 3, 2});
    fill(cr, lighter(riftLight, 0.75));
    for (const Points& piece : pieces) {
        polygon(cr, piece);
        // The marker is drawn around its own origin, so its true place is not known here. This
        // position fixes the light instead: it comes from the right and a little above.
        carve(cr, moonRock({0, eclipse.y + 200}));
    }
    haloed(cr, 4, riftLight, [&] {
        for (const Vec2 sign : {Vec2{0, -22}, Vec2{0, -75}, Vec2{1, -124}}) {
            circle(cr, sign, 6);
            // The inner circle slides across the outer one like phases of an eclipse: by -2.2 in
            // the lowest sign, 0 in the middle and 2 in the highest. With a radius of 3.6 it stays
            // just inside the outer circle's 6.
            circle(cr, sign + Vec2{(sign.y + 75) / -24, 0}, 3.6);
        }
        stroke(cr, lighter(riftLight, 0.6), 0.9);
    });
}

}  // namespace

const Place shatteredMoon{.paint = paintShatteredMoon,
                          .paintMarker = paintFloatingObelisk,
                          .wallLight = riftLight,
                          .air = rgb(0xb8a0e0, 0.11),
                          .bloomThreshold = 0.66,
                          .postcard = {950, 615, 400}};

}  // namespace skyclash::art::scenery
