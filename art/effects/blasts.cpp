// Projectiles that fly alone: ki bullets, blasts and spheres. Blasts are also shown mirrored, so they
// spin or radiate and never trail.
#include <cmath>
#include <limits>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

constexpr double density = 2.25;

Artwork bullet(const Energy& energy, double facing) {
    return effect(3, [=](cairo_t* cr, const Moment& now) {
        // Everything below is drawn facing positive x, and a `facing` of -1 mirrors all of it,
        // needles included.
        cairo_scale(cr, facing, 1);
        radiant(cr, 7, faded(energy.body, 0.8), [&] {
            paintHeat(cr, energy, [&](Vec2 at) {
                const Vec2 fromNose = at - Vec2{9, 0};
                const double behind = ramp(0, -38, fromNose.x);
                const double flames = flow({at.x * 0.05, at.y * 0.55}, {-1.5, 0}, now.phase, 6);
                // The body is 10 pixels long ahead of the nose's centre and 36 behind. `behind` is
                // 0 at that centre, so both parts are 8.5 high where they meet, and only the tail
                // narrows.
                const Vec2 radii{fromNose.x > 0 ? 10.0 : 36.0, 8.5 - 4 * behind};
                return 1.3 * ballHeat(fromNose, radii) + 0.6 * behind * flames;
            });
        });
        Dice dice(now.frame);
        for (const double side : {-1.0, 1.0}) {
            const double x = dice.between(-12, 4);
            needle(cr, {x, 9.5 * side}, {x - 18, 8.5 * side}, 0.5);
        }
        fill(cr, energy.bright);
    });
}

/// A wheel of `arms` curved blades, which turns by one blade as `phase` goes from 0 to 1.
double whirlHeat(Vec2 at, int arms, double hub, double reach, double phase) {
    const double distance = length(at);
    // The distance term bends the blades: 39 pixels out they lag by 2 blades, about two thirds of
    // a turn when there are three arms. `arms` has to be whole, or a seam would show where the
    // angle wraps.
    const double around = turnsOf(at) * arms + distance * 0.052 - phase;
    // Subtracting the floor gives 0 to 1 for negative values too, which `fmod` would not.
    const double tooth = around - std::floor(around);
    // Each blade rises over three quarters of its span and drops over the last quarter, so it has
    // a blunt side and a steep one.
    const double blade = std::min(tooth / 0.75, (1 - tooth) / 0.25);
    return (hub + (reach - hub) * blade * blade - distance) / (0.62 * reach);
}

void paintHalvex(cairo_t* cr, const Moment& now) {
    const Energy& energy = energies::magenta;
    radiant(cr, 11, faded(energy.body, 0.8), [&] {
        paintHeat(cr, energy, [&](Vec2 at) {
            return melt(0.62 * whirlHeat(at, 3, 15, 39, now.phase), 1.5 * ballHeat(at, {19, 19}));
        });
    });
    for (int arc = 0; arc < 3; ++arc) {
        // The arcs move by 120 degrees in a cycle, each onto the starting place of its neighbour.
        const double from = 120 * (arc - now.phase);
        crescent(cr, {38, 38}, from, from + 70, 1.1);
        crescent(cr, {23, 23}, from + 50, from + 135, 0.9);
    }
    fillSpark(cr, energy);
}

/// Flames that lick outward from a ball.
void paintFlames(cairo_t* cr, double radius, const Moment& now) {
    radiant(cr, 10, faded(energies::fire.body, 0.8), [&] {
        paintHeat(cr, energies::fire, [&](Vec2 at) {
            const Vec2 swirled = rotated(at, length(at) * 1.6);
            const double tongues =
                outflow(swirled, 13, now.phase, 9) + 0.4 * outflow(swirled, 29, now.phase, 2);
            const double beyond = length(at) - radius;
            // Without tongues the heat is 0.7 at the rim and runs out 9.8 pixels beyond it. The
            // ramp holds the tongues back inside the ball, so its body stays even.
            return 0.7 - beyond / 14 + 0.42 * tongues * ramp(-6, 4, beyond);
        });
    });
}

/// How far a point is from the nearest crack between the plates of a crust.
double fromCrack(Vec2 at) {
    constexpr int plates = 13;
    constexpr double goldenAngle = 137.5;
    // The seed is fixed because this runs anew for each point: all of them must see the same
    // plates, and the crust must not shift between frames.
    Dice dice(11);
    double nearest = std::numeric_limits<double>::max();
    double second = nearest;
    for (int plate = 0; plate < plates; ++plate) {
        const Vec2 middle =
            heading(goldenAngle * plate + dice.spread(25)) * (6.2 * std::sqrt(plate + dice.roll()));
        const double distance = length(at - middle);
        // This has to come before `nearest` is updated, since it needs the old value. With
        // distances 5, 3 and 4, `second` becomes 5 and then 4 while `nearest` ends at 3, which
        // gives (4 - 3) / 2 = 0.5. In the other order the 3 would fill both, and the result would
        // be 0.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    // Zero where two plates are equally near, which is the crack itself. On the line between two
    // middles it is the exact distance to the crack.
    return (second - nearest) / 2;
}

void paintLavaRock(cairo_t* cr, const Moment& now) {
    // Here the "heat" is the depth into a plate, so the tones run from the molten seam to cold stone.
    constexpr Energy crust{rgb(0xff8c1c), rgb(0xc42c14), rgb(0x4c2028), rgb(0x2e2030)};
    paintFlames(cr, 22, now);
    paintHeat(cr, crust, [&](Vec2 at) {
        const Vec2 rough = at + Vec2{noise(at * 0.2, 1), noise(at * 0.2, 2)} * 1.6;
        const double toEdge = 22 + 4 * noise(at * 0.09, 5) - length(rough);
        const double seam = 0.25 + 0.6 * flow(at * 0.08, {1, 1}, now.phase, 3);
        // The outer edge counts as a crack too, so the rim of the rock glows like its seams. The
        // tone climbs by 1 for every 2.2 pixels of depth.
        return std::min(fromCrack(rough) - seam, toEdge) / 2.2;
    });
    Dice dice(now.frame + 3);
    spray(cr, dice, {.count = 9, .inner = 32, .outer = 45, .length = 5, .halfWidth = 1});
    fillSpark(cr, energies::fire);
}

void paintEclipse(cairo_t* cr, const Moment& now) {
    constexpr Energy molten{rgb(0x2c0620), rgb(0xb80c34), rgb(0xff8420), rgb(0xfff0b8)};
    constexpr double disc = 19;
    Dice dice(now.frame + 9);
    // The rays start 16 pixels out, inside the disc of 19 that is painted later, so their inner
    // ends stay hidden.
    spray(cr, dice, {.count = 11, .inner = 16, .outer = 46, .length = 30, .halfWidth = 2.2});
    fillOutlined(cr, molten.rim, 0.5, molten.body);
    radiant(cr, 14, molten.body, [&] {
        paintHeat(cr, molten, [&](Vec2 at) {
            const double beyond = length(at) - disc;
            return 0.8 - beyond / (11 + 7 * outflow(at, 22, now.phase, 5));
        });
    });
    circle(cr, {}, disc);
    fill(cr, Brush::radial({}, disc, {{0.6, rgb(0x08030e)}, {0.9, molten.rim}, {1, molten.body}}));

    glint(cr, heading(50) * (disc + 1), Vec2{9, 9} * (1 + 0.3 * std::sin(tau * now.phase)));
    fill(cr, white);
}

/// One half of the tilted rings around a sphere, with a bead running on them.
void paintOrbit(cairo_t* cr, const Energy& energy, bool near, double phase) {
    constexpr Vec2 radii{46, 11};
    const Saved saved(cr, {}, 20);
    const double start = near ? 180 : 0;
    // Each half runs 14 degrees past both of its ends, so the far and near halves overlap and no
    // gap shows at the sides.
    crescent(cr, radii, start - 14, start + 194, near ? 1.7 : 1);
    crescent(cr, {53, 16}, start + 10 + 40 * std::sin(tau * phase), start + 170, 0.5);
    // Each half has its own bead. As the far one finishes its 180 degrees, the near one starts
    // from that same place, so they pass for beads that circle without a break.
    const Vec2 bead = heading(start + 180 * phase);
    glint(cr, {bead.x * radii.x, bead.y * radii.y}, {7, 7});
    fillSpark(cr, energy);
}

Artwork sphere(const Energy& energy, const Energy& sparks, int bolts) {
    return effect(density, [=](cairo_t* cr, const Moment& now) {
        constexpr double radius = 33;
        shining(cr, [&] {
            paintHeat(cr, {faded(energy.body, 0.35), faded(energy.body, 0.6), energy.body, energy.body},
                      [&](Vec2 at) {
                          const double wisps = outflow(rotated(at, length(at) * 3), 12, now.phase, 3);
                          return (radius + 6 + 9 * wisps - length(at)) / 22;
                      });
        });
        // The far half goes under the ball and the near half over it at the end, which makes the
        // rings seem to pass around the sphere.
        paintOrbit(cr, sparks, false, now.phase);
        radiant(cr, 18, energy.body, [&] {
            paintHeat(cr, energy, [&](Vec2 at) {
                const double depth = ballHeat(at, {radius, radius});
                const double currents = outflow(rotated(at, length(at) * 7), 5, now.phase, 12);
                // The currents show only in a band of middling depth. They fade out towards the
                // rim, which keeps the outline round, and towards the core, which stays smooth.
                return 1.55 * depth + 0.42 * currents * smoothRamp(0.02, 0.25, depth) * ramp(0.9, 0.5, depth);
            });
        });
        crescent(cr, {radius - 3.5, radius - 3.5}, 95, 175, 1.2);
        fill(cr, faded(white, 0.9));
        Dice dice(now.frame + 60);
        discharge(cr, dice, {.count = bolts, .inner = 16, .outer = 51, .halfWidth = 1.3}, sparks);
        paintOrbit(cr, sparks, true, now.phase);
    });
}

}  // namespace

void addBlastArt(Gallery& gallery) {
    gallery["sBullet1"] = bullet(energies::gold, 1);
    gallery["sBullet2"] = bullet(energies::gold, -1);
    gallery["sBullet3"] = bullet(energies::magenta, 1);
    gallery["sBullet4"] = bullet(energies::magenta, -1);
    gallery["sHalvex"] = effect(density, paintHalvex);
    gallery["TamskSpecial"] = effect(density, paintLavaRock);
    gallery["IldraSpecial"] = effect(density, paintEclipse);
    gallery["Orbalune"] = sphere(energies::sky, energies::sky, 0);
    gallery["DarkOrbalune"] = sphere(energies::gloom, energies::magenta, 4);
}

}  // namespace skyclash::art::effects
