// Beams: a glow at the caster's hands, a trail and a head, which melt into one body of light.
#include <cmath>
#include <string>

#include "art/effects/beam_heads.h"

namespace skyclash::art::effects {
namespace {

constexpr double endDensity = 2.25;
constexpr double trailDensity = 4;
constexpr double haloRadius = 11;

/// What winds around a trail.
enum class Wrap { Helix, Lightning, Rails };

/// A trail is stretched to many times its length, so everything about it is a long, shallow wave.
struct Trail {
    double halfWidth = 12;
    double swell = 0;  ///< The share by which the width pulses.
    double fray = 0;   ///< How ragged the edges are.
    Wrap wrap = Wrap::Helix;
    int strands = 2;
};

struct Beam {
    std::string name;  ///< With "4" and "5" the heads, with "8" the glow, and with "Trail" the trail.
    Energy energy;
    const HeadShape* head;
    Trail trail;
    int glowTips;
};

double shaftHeat(double y, double halfWidth) {
    return 1.12 * (1 - std::abs(y) / halfWidth);
}

/// Draws with an opacity that falls from full at one x to nothing at another.
void fadingAlong(cairo_t* cr, double solidX, double clearX, const Drawing& draw) {
    withOpacity(cr, 1, [&] {
        draw();
        const Saved saved(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        Brush::linear({solidX, 0}, {clearX, 0}, {{0, white}, {1, faded(white, 0)}}).use(cr);
        cairo_paint(cr);
    });
}

void paintHead(cairo_t* cr, const Beam& beam, const Moment& now) {
    // The dark star is also shown back to front, so it has no neck to join the trail with.
    const bool hasNeck = beam.head != &starHead;
    const auto heat = [&](Vec2 at) {
        const double head = beam.head->heat(at, now.phase);
        return hasNeck ? melt(head, shaftHeat(at.y, beam.trail.halfWidth) - ramp(-6, 6, at.x) * 2) : head;
    };
    fadingAlong(cr, hasNeck ? -30 : -48, now.bounds.left + 1, [&] {
        radiant(cr, haloRadius, faded(beam.energy.body, 0.8), [&] { paintHeat(cr, beam.energy, heat); });
    });
    beam.head->adorn(cr, beam.energy, now);
}

void paintGlow(cairo_t* cr, const Beam& beam, const Moment& now) {
    const auto heat = [&](Vec2 at) {
        const Vec2 fromBall = at - Vec2{5, 0};
        const double tips = std::pow(zigzag(turnsOf(fromBall) * beam.glowTips + now.phase), 2.6);
        // The points stand on the far side and the flanks, and the near side stays small, to leave the face
        // in view.
        const double away = smoothRamp(-14, 2, fromBall.x);
        const double radius =
            15 + 2 * away + tips * (3 + 12 * away) * (1 + outflow(fromBall, 6, now.phase, 1) / 2);
        const double ball =
            std::max(1.25 * (1 - length(fromBall) / radius), 1.9 * ballHeat(fromBall, {16, 16}));
        return melt(ball, shaftHeat(at.y, beam.trail.halfWidth) - ramp(10, -2, at.x) * 2);
    };
    fadingAlong(cr, 26, now.bounds.right - 1, [&] {
        radiant(cr, haloRadius, faded(beam.energy.body, 0.8), [&] { paintHeat(cr, beam.energy, heat); });
    });
    for (int ring = 0; ring < 2; ++ring) {
        const double age = (ring + now.phase) / 2;
        const Saved saved(cr, {mix(17.0, 40.0, age), 0});
        crescent(cr, Vec2{5, 26} * mix(1.0, 0.65, age), -125, 125, 1.2 * (1.1 - age));
        fillSpark(cr, beam.energy);
    }
    Dice dice(now.frame + beam.glowTips);
    spray(cr, dice,
          {.count = 7, .inner = 22, .outer = 38, .length = 11, .fromDegrees = -125, .toDegrees = 125});
    glint(cr, {5, 0}, {6, 31 + 4 * std::sin(tau * now.phase)});
    fill(cr, white);
}

/// How far from the axis a strand is at some point, whether it is then on the near side, and how thick.
struct Winding {
    double y;
    bool near;
    double weight = 1;
};

Winding windingAt(const Trail& trail, int strand, double along, const Moment& now) {
    const double side = strand % 2 == 0 ? 1 : -1;
    const double turn = tau * (2.5 * along - now.phase + 1.0 * strand / trail.strands);
    switch (trail.wrap) {
        case Wrap::Helix: return {(trail.halfWidth + 5) * std::sin(turn), std::cos(turn) > 0};
        case Wrap::Rails: return {side * (trail.halfWidth + 4), true, ramp(-0.5, 1.3, std::cos(turn))};
        case Wrap::Lightning: break;
    }
    constexpr double kinks = 22;
    const auto corner = [&](double kink) {
        const double drift = noise({kink * 0.23, now.frame * 3.7}, strand);
        return side * (trail.halfWidth + 1) + 9 * drift +
               Dice(static_cast<int>(kink) * 31 + now.frame * 7 + strand).spread(5);
    };
    const double kink = std::floor(along * kinks);
    return {mix(corner(kink), corner(kink + 1), along * kinks - kink), true};
}

/// Strands are bands of upright thickness, which stretching along x leaves as it is.
void paintStrands(cairo_t* cr, const Beam& beam, const Moment& now, bool near) {
    constexpr int steps = 132;
    for (int strand = 0; strand < beam.trail.strands; ++strand) {
        Points outline;
        for (int step = 0; step <= steps; ++step) {
            const double along = 1.0 * step / steps;
            const double taper = smoothRamp(0, 0.1, std::min(along, 1 - along));
            const Winding winding = windingAt(beam.trail, strand, along, now);
            const double thickness = winding.near == near ? 1.25 * taper * winding.weight : 0;
            const Vec2 at{along * now.bounds.right, winding.y * mix(0.5, 1.0, taper)};
            outline.push_back(at + Vec2{0, thickness});
            outline.insert(outline.begin(), at - Vec2{0, thickness});
        }
        polygon(cr, outline);
        fill(cr, near ? lighter(beam.energy.bright, 0.6) : beam.energy.body);
    }
}

void paintTrail(cairo_t* cr, const Beam& beam, const Moment& now) {
    const Trail& trail = beam.trail;
    const double reach = trail.halfWidth + 14;
    const Colour halo = beam.energy.body;
    shining(cr, [&] {
        rectangle(cr, now.bounds);
        fill(cr, Brush::linear({0, -reach}, {0, reach},
                               {{0, faded(halo, 0)},
                                {0.12, faded(halo, 0.12)},
                                {0.3, faded(halo, 0.7)},
                                {0.7, faded(halo, 0.7)},
                                {0.88, faded(halo, 0.12)},
                                {1, faded(halo, 0)}}));
    });
    paintStrands(cr, beam, now, false);
    paintHeat(cr, beam.energy, [&](Vec2 at) {
        const double along = at.x / now.bounds.right;
        // Both ends come back to the plain width, which is that of the necks of the glow and the head.
        const double freedom = smoothRamp(0, 0.12, std::min(along, 1 - along));
        const double pulse = trail.swell * std::sin(tau * (4 * along - now.phase));
        const double streaks = trail.fray * flow({along * 5, at.y * 0.42}, {2.5, 0}, now.phase, 2);
        return shaftHeat(at.y, trail.halfWidth * (1 + pulse * freedom)) + streaks * mix(0.4, 1.0, freedom);
    });
    paintStrands(cr, beam, now, true);
}

template <auto Paint>
Artwork partOf(const Beam& beam, double density) {
    return effect(density, [beam](cairo_t* cr, const Moment& now) { Paint(cr, beam, now); });
}

Artwork trailOf(const Beam& beam) {
    Artwork artwork = partOf<paintTrail>(beam, trailDensity);
    artwork.fillsFrame = true;
    return artwork;
}

}  // namespace

void addBeamArt(Gallery& gallery) {
    using enum Wrap;
    // clang-format off
    //                 name         energy            head          half-width, swell, fray, wrap, strands; glow tips
    const Beam storm   {"wavo",      energies::blue,   &stormHead,   {12, 0.06, 0.3,  Lightning, 2}, 9};
    const Beam stinger {"Lumbrant",  energies::lime,   &stingerHead, { 9, 0.04, 0.2,  Helix,     3}, 7};
    const std::array beams{storm, stinger,
        Beam           {"Basewavo",  energies::teal,   &waveHead,    {11, 0.08, 0.26, Helix,     2}, 10},
        Beam           {"Redwavo",   energies::red,    &barbHead,    {12, 0.05, 0.5,  Rails,     2}, 11},
        Beam           {"BasePunch", energies::orange, &fistHead,    {11, 0.28, 0.24, Rails,     0}, 8},
        Beam           {"Zelbrin",   energies::gold,   &sunHead,     {10, 0.02, 0.16, Rails,     2}, 14},
        Beam           {"Corvash",   energies::violet, &starHead,    {11, 0.12, 0.3,  Helix,     1}, 6}};
    // clang-format on
    for (const Beam& beam : beams) {
        gallery[beam.name + "4"] = gallery[beam.name + "5"] = partOf<paintHead>(beam, endDensity);
        gallery[beam.name + "8"] = partOf<paintGlow>(beam, endDensity);
        gallery[beam.name + "Trail"] = trailOf(beam);
    }
    gallery.erase("Basewavo5");  // Nobody fires that beam with a second head.

    // This lance rides on the storm's blue trail: it keeps its own heart, and takes the trail's edge.
    Beam stormLance = stinger;
    stormLance.energy = {storm.energy.rim, storm.energy.body, rgb(0xd8ff80)};
    stormLance.trail = storm.trail;
    gallery["LumbrantHead"] = partOf<paintHead>(stormLance, endDensity);
    gallery["LumbrantBody"] = partOf<paintGlow>(stormLance, endDensity);

    Beam coiledStorm = storm;
    coiledStorm.trail.wrap = Helix;
    gallery["wavoTrail2"] = trailOf(coiledStorm);
}

}  // namespace skyclash::art::effects
