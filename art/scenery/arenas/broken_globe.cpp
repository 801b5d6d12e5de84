// The globe is split into the cells around scattered points, and each cell is painted as a plate of its own.
#include "art/scenery/arenas/broken_globe.h"

#include <algorithm>
#include <cmath>

#include "art/scenery/ground.h"

namespace skyclash::art::scenery {
namespace {

/// Where the blow fell, on a globe of radius 1. Plates are smaller and have flown farther near it.
constexpr Vec2 wound{-0.62, 0.5};

// Throws candidate points over the unit disc and keeps one when no earlier centre lies within its
// own room. The seed is fixed, so repeated calls give the same plates.
Points plateCentres() {
    Dice dice(11);
    Points centres;
    for (int attempt = 0; attempt < 700; ++attempt) {
        // The square root evens out the density over the disc; a plain roll as distance would
        // crowd the centres in the middle.
        const Vec2 at = heading(dice.between(0, 360)) * std::sqrt(dice.roll());
        // At the wound the room is 0.06, and one unit away from it 0.39.
        const double room = 0.06 + 0.33 * length(at - wound);
        if (std::ranges::none_of(centres, [&](Vec2 other) { return length(other - at) < room; }))
            centres.push_back(at);
    }
    // Farthest from the wound comes first, so the plates that drift most are painted last, over
    // their neighbours.
    std::ranges::sort(centres, std::greater{}, [](Vec2 at) { return length(at - wound); });
    return centres;
}

/// The part of a convex shape that is nearer to `own` than to `other`.
Points nearerPart(const Points& shape, Vec2 own, Vec2 other) {
    // Negative on the side of `own`, positive on the side of `other`, zero on the line halfway
    // between them.
    const auto beyond = [&](Vec2 at) { return dot(at - midpoint(own, other), other - own); };
    Points kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i];
        const Vec2 to = shape[(i + 1) % shape.size()];
        if (beyond(from) <= 0) kept.push_back(from);
        // A corner exactly on the line was kept above, and the strict test stops it being added
        // twice. With -1 at `from` and 3 at `to`, the cut falls a quarter of the way along.
        if (beyond(from) * beyond(to) < 0)
            kept.push_back(mix(from, to, beyond(from) / (beyond(from) - beyond(to))));
    }
    return kept;
}

/// The jags depend only on where they are, so neighbouring plates still fit.
Points plateAround(Vec2 centre, const Points& centres) {
    Points cell;
    for (int step = 0; step < 90; ++step) cell.push_back(heading(step * 4));
    // `centres` includes `centre` itself. That pass measures zero everywhere and keeps the whole
    // cell.
    for (const Vec2 other : centres) cell = nearerPart(cell, centre, other);
    Points outline;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const Vec2 next = cell[(i + 1) % cell.size()];
        // An edge of length 0.1 gets 5 steps. There is at least one, so short edges keep their
        // starting corner.
        const int steps = 1 + static_cast<int>(length(next - cell[i]) * 40);
        for (int step = 0; step < steps; ++step) {
            const Vec2 at = mix(cell[i], next, static_cast<double>(step) / steps);
            const Vec2 jag{fractal(at.x * 6, at.y * 6, 2), fractal(at.x * 6 + 9, at.y * 6, 2)};
            outline.push_back(at + jag * (0.028 * ramp(0.99, 0.9, length(at))));
        }
    }
    return outline;
}

double crustTone(Vec2 at, Vec2 sunward) {
    // Stretches the pattern as on a ball: the factor is 1.11 in the middle of the disc and 2 at
    // the rim, where the pits look squeezed.
    const Vec2 round = at * (2 / (1 + 0.8 * std::sqrt(unit(1 - dot(at, at)))));
    const Cell pit = cellAt(round.x * 2.8 + 9, round.y * 2.8);
    const double pitRadius = 0.08 + 0.26 * pit.lot;
    const double bowl = smoothRamp(pitRadius, pitRadius - 0.03, length(pit.offset)) *
                        (-0.3 - dot(pit.offset, sunward) / pitRadius);
    const double seas = banded(fractal(round.x * 2, round.y * 2, 4), 2, 0.2);
    return 0.22 + 0.74 * easeIn(unit(0.56 + 0.46 * dot(at, sunward))) +
           0.16 * easeIn(ramp(0.9, 1, length(at))) + 0.12 * bowl + 0.05 * seas;
}

}  // namespace

void paintBrokenGlobe(cairo_t* cr, Vec2 centre, double radius, Vec2 sun, Colour coreLight) {
    const Palette crust = Palette::of({0x1c1444, 0x30245e, 0x5c4486, 0xa87cac, 0xf8ccb8});
    const Vec2 sunward = heading(directionTo(centre, sun));
    const Saved saved(cr, centre, 0, {radius, radius});
    glow(cr, wound * 0.6, 1.5, faded(coreLight, 0.4));
    circle(cr, {}, 0.96);
    fill(cr, Brush::radial(wound * 0.5, 1.3,
                           {{0, rgb(0xfff0e8)},
                            {0.25, lighter(coreLight, 0.3)},
                            {0.6, shadowOf(coreLight)},
                            {1, shadowOf(coreLight, 0.7)}}));
    const Points centres = plateCentres();
    Dice dice(3);
    for (const Vec2 plate : centres) {
        // 1 at the wound and 0 from 1.15 away, where a plate moves by just 2% of its position and
        // shows no underside.
        const double strain = easeIn(ramp(1.15, 0, length(plate - wound)));
        const Vec2 drift =
            plate * (0.02 + 0.2 * strain) + (plate - wound * 0.2) * (strain * dice.between(0.15, 1));
        const Points outline = plateAround(plate, centres);
        const Saved adrift(cr, drift);
        // From the most shifted and brightest copy to the least, so the overlapping copies read as
        // the thickness of the plate, glowing more towards the core.
        for (int layer = 8; layer > 0; --layer) {
            const Saved underside(cr, (wound * 0.1 - plate) * (0.016 * layer * std::sqrt(strain)));
            polygon(cr, outline);
            fill(cr, mix(crust(0.1), coreLight, 0.1 + 0.07 * layer));
        }
        polygon(cr, outline);
        washPath(cr, [&](Vec2 at) { return crust(crustTone(at, sunward)); });
        paintCrescent(cr, sunward * -0.01, faded(crust(1), 0.25 + 0.6 * strain));
        // Restoring the cairo state does not clear the path, so a leftover outline would join the
        // next plate.
        cairo_new_path(cr);
    }
}

}  // namespace skyclash::art::scenery
