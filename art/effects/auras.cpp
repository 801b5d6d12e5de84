// The auras of charging fighters. They stand behind the fighter, so they burn brightest at the edge and
// leave the middle thin, where the body has to stand out.
#include <cmath>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

constexpr double density = 1.5;
constexpr double feetY = 19;
constexpr double fitToFighter = 1.16;  // Wide enough to show around the broadest of them.

struct Aura {
    const char* name;
    Energy energy;
    double size;
    double wildness;  ///< How deeply the flame is torn into tongues.
    int bolts;
    bool starry;  ///< The last form: a wheel of light behind the head, and stars in place of embers.
};

// clang-format off
constexpr std::array auras{
    Aura{"sAura",          energies::sky,       0.88, 0.75, 0, false},
    Aura{"sAuraBurst",     energies::emerald,   0.95, 0.9,  0, false},
    Aura{"sAuraBurst2",    energies::emerald,   1.04, 1,    3, false},
    Aura{"sAuraGod",       energies::starlight, 1,    0.7,  0, true},
    Aura{"sOverrideAura",  energies::crimson,   0.95, 0.95, 0, false},
    Aura{"sOverride2Aura", energies::crimson,   1.04, 1.1,  3, false},
    Aura{"sOverrideGod",   energies::crimson,   1,    0.7,  2, true},
};
// clang-format on

/// A teardrop whose edge is cut into pointed tongues. They sprout at the crown and fan out over the flanks.
double flameHeat(Vec2 at, double wildness, double phase) {
    const Vec2 fromBelly = at - Vec2{0, -4};
    const double height = ramp(26, -70, at.y);
    const double body = ballHeat(fromBelly, {35 - 7 * height * height, fromBelly.y > 0 ? 30.0 : 56.0});
    // Tongues lie along lanes that spread from below the feet, so their tips point up and outward.
    const double sway = 3 * height * flow({at.x * 0.04, at.y * 0.05}, {0, -2}, phase, 23);
    const double lane = (at.x + sway) / std::pow(std::max(40 - at.y, 1.0), 0.62);
    const double stature = 0.8 + 0.55 * flow({lane * 1.1, at.y * 0.018}, {0, -1.4}, phase, 21);
    const double tongues = std::pow(zigzag(1.25 * length({lane, 0.2}) - phase), 1.3) * stature;
    return 1.7 * body + std::min(1.3 * height, 0.8) * (wildness * tongues - 0.1);
}

void paintFlame(cairo_t* cr, const Aura& aura, double phase) {
    const Energy& energy = aura.energy;
    const auto heat = [&](Vec2 at) { return flameHeat(at, aura.wildness, phase); };
    radiant(cr, 9, faded(energy.body, 0.4), [&] {
        paintHeat(cr,
                  {faded(energy.rim, 0.8), energy.body, faded(energy.body, 0.7), faded(energy.body, 0.15)},
                  heat);
    });
    // A second, paler flame dances inside the first, and breaks into rising streaks toward the middle.
    shining(cr, [&] {
        paintHeat(
            cr, {energy.core, faded(energy.bright, 0.85), faded(energy.body, 0.55), faded(energy.body, 0.08)},
            [&](Vec2 at) {
                const double depth = heat(at) - 0.3;
                const double streaks = flow({at.x * 0.3, at.y * 0.03}, {0, -2}, phase, 22);
                return depth * (1.5 + 1.7 * streaks * ramp(0, 0.3, depth));
            });
    });
}

void paintStarWheel(cairo_t* cr, const Energy& energy, double phase) {
    constexpr int spokes = 12;
    const Saved saved(cr, {0, -20}, 2 * 360.0 / spokes * phase);
    circle(cr, {}, 40);
    stroke(cr, faded(energy.core, 0.9), 1);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const Vec2 direction = heading(360.0 * spoke / spokes);
        needle(cr, direction * 36, direction * (spoke % 2 == 0 ? 58 : 49), 1.4);
    }
    fillSpark(cr, energy);
}

void paintUpdraught(cairo_t* cr, const Aura& aura, double phase) {
    for (int hoop = 0; hoop < 2; ++hoop) {
        const double age = (hoop + phase) / 2;
        const Saved saved(cr, {0, mix(feetY, -40.0, age * age)}, 10 * age);
        const double from = 100 + 300 * age;
        crescent(cr, Vec2{42, 8} * mix(1.0, 0.8, age), from, from + 230, 1.5 * std::sin(pi * age));
    }
    constexpr int motes = 12;
    Dice dice(5);
    for (int mote = 0; mote < motes; ++mote) {
        const double age = std::fmod(phase + dice.roll(), 1);
        const Vec2 at{mix(-46.0, 46.0, (mote + 0.5) / motes), dice.between(-48, 8) - 38 * age};
        const double size = std::sin(pi * age) * dice.between(0.6, 1);
        glint(cr, at, (aura.starry ? Vec2{4.5, 5.5} : Vec2{1.8, 6}) * size);
    }
    fillSpark(cr, aura.energy);
}

void paintAura(cairo_t* cr, const Aura& aura, const Moment& now) {
    const double size = aura.size * fitToFighter;
    const Saved saved(cr, {0, feetY * (1 - size)}, 0, {size, size});
    if (aura.starry) paintStarWheel(cr, aura.energy, now.phase);
    paintFlame(cr, aura, now.phase);
    paintUpdraught(cr, aura, now.phase);
    // A bolt lasts two frames: any shorter and it is only flicker.
    Dice dice(now.frame / 2 + 70);
    for (int bolt = 0; bolt < aura.bolts; ++bolt) {
        const double side = (bolt + now.frame / 2) % 2 == 0 ? 1 : -1;
        const Vec2 from = dice.within({10, -34, 24, 16});
        const Vec2 to = from + dice.within({14, -44, 30, -24});
        lightning(cr, dice, {side * from.x, from.y}, {side * to.x, to.y}, 1.2, aura.energy);
    }
}

}  // namespace

void addAuraArt(Gallery& gallery) {
    for (const Aura& aura : auras) {
        gallery[aura.name] =
            effect(density, [aura](cairo_t* cr, const Moment& now) { paintAura(cr, aura, now); });
    }
}

}  // namespace skyclash::art::effects
