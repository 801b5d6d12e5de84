// Blows and explosions. They are drawn over the victim, so they hollow out quickly and let it show.
#include <cmath>
#include <vector>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

/// A star of uneven points, which grows and is eaten away from the middle as `age` goes from 0 to 1.
void paintStarburst(cairo_t* cr, const Energy& energy, int tips, double reach, double age) {
    const double size = reach * mix(0.85, 1.05, easeOut(age));
    const double hollow = reach * (1.15 * age - 0.16);
    paintHeat(cr, energy, [&](Vec2 at) {
        const double around = (turnsOf(at) + 1.03) * tips;
        const double tip = Dice(static_cast<int>(around) % tips + 2).between(0.2, 1);
        const double edge = size * (0.36 + 0.64 * tip * std::pow(zigzag(around), 1.9));
        const double distance = length(at);
        return std::min(1.7 * (1 - distance / edge), (distance - hollow * (0.55 + 0.6 * edge / size)) / 2.5);
    });
}

/// The sparks that outlive a burst.
void paintScatter(cairo_t* cr, const Energy& energy, double reach, double age) {
    Dice dice(27);
    const double radius = reach * mix(0.6, 1.0, easeOut(age));
    const double left = 1 - age;
    spray(cr, dice,
          {.count = 12,
           .inner = 0.55 * radius,
           .outer = radius,
           .length = 0.4 * reach * left,
           .halfWidth = 0.3 + 0.03 * reach * left});
    fillSpark(cr, energy);
}

Artwork burst(double density, const Energy& energy, int tips, double reach) {
    return effect(density, [=](cairo_t* cr, const Moment& now) {
        shining(cr, [&] { glow(cr, {}, 0.8 * reach, faded(energy.body, 0.8 * ramp(0.6, 0, now.phase))); });
        paintStarburst(cr, energy, tips, reach, now.phase);
        paintScatter(cr, energy, reach, now.phase);
    });
}

struct Billow {
    Vec2 centre;
    double radius;
};

/// The balls that an explosion is made of. They fly out fast, slow down, and drift upward.
std::vector<Billow> billowsAt(double age) {
    constexpr int count = 9;
    const double spread = mix(0.35, 1.0, easeOut(age));
    Dice dice(33);
    std::vector<Billow> billows;
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = heading(360.0 * (i + dice.spread(0.3)) / count);
        const Vec2 centre = direction * (dice.between(26, 42) * spread) - Vec2{0, 10 * age * age};
        billows.push_back({centre, dice.between(17, 24) * spread});
    }
    return billows;
}

void paintFireball(cairo_t* cr, const std::vector<Billow>& billows, double age) {
    paintHeat(cr, energies::fire, [&](Vec2 at) {
        double heat = 1.7 * ballHeat(at, {34, 34}) - 3.2 * age;
        for (const auto& [centre, radius] : billows) {
            heat = std::max(heat, 1.2 * ballHeat(at - centre * 0.88, {radius, radius}));
        }
        const double churn = noise(at * (0.13 - 0.05 * age) + Vec2{0, 2 * age}, 4);
        return heat + (0.16 + 0.4 * age) * churn - 1.9 * age * age;
    });
}

void paintExplosion(cairo_t* cr, const Moment& now) {
    const double age = now.phase;
    const std::vector<Billow> billows = billowsAt(age);
    shining(cr, [&] { glow(cr, {}, 72, faded(energies::fire.body, ramp(0.7, 0, age))); });
    withOpacity(cr, smoothRamp(0.1, 0.3, age) * ramp(1.15, 0.6, age), [&] {
        const Colour smoke = mix(rgb(0x7c3c40), rgb(0x8c8098), age);
        int seed = 0;
        for (const auto& [centre, radius] : billows) {
            puff(cr, ++seed, centre, radius * (1.05 - 0.85 * easeIn(ramp(0.4, 1, age))), smoke);
        }
    });
    paintFireball(cr, billows, age);
    if (now.frame == 0) paintStarburst(cr, energies::gold, 12, 78, 0);
    paintScatter(cr, energies::orange, 72, age);
}

}  // namespace

void addImpactArt(Gallery& gallery) {
    // The game tints this burst yellow, which would turn a grey edge olive.
    constexpr Energy warmWhite{rgb(0xff7040), rgb(0xffb090), rgb(0xffe8e0)};
    gallery["sHit"] = burst(2.5, energies::gold, 7, 40);
    gallery["sBurst"] = burst(1.25, warmWhite, 10, 58);
    gallery["sExplosion"] = gallery["sExplosion2"] = effect(1.75, paintExplosion);
}

}  // namespace skyclash::art::effects
