// The ball where two beams meet: a white-hot heart, squeezed from both sides, that sprays up and down.
#include <cmath>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

/// Any two colours may meet here, so the ball is neither's: it runs from white through gold to rose.
constexpr Energy fusion{rgb(0xf0386c), rgb(0xff9a24), rgb(0xffe870)};
constexpr Energy backwash{rgb(0x4a1cb0, 0.85), rgb(0xa43cec, 0.85), rgb(0xff58b0, 0.9), rgb(0xff9ab8)};
constexpr double shockTilt = -9;

/// 1 straight above and below the ball, 0 where the beams come in.
double uprightness(Vec2 at) {
    return std::pow(std::abs(at.y) / std::max(length(at), 1e-6), 2.5);
}

/// Sharp tongues around the origin, from 0 between them to 1 at their tips.
double spikes(Vec2 at, double count, double phase, int seed) {
    const double crest = 1 - std::min(1.0, 1.7 * std::abs(outflow(at, count, phase, seed)));
    return crest * crest * (0.62 + 0.38 * outflow(at, count, phase, seed + 1));
}

void paintRays(cairo_t* cr, Dice& dice) {
    // Twice over, so that the light mostly adds and the white of the beams stays white.
    shining(cr, [&] { shining(cr, [&] { glow(cr, {}, 124, rgb(0xff8c58)); }); });
    shining(cr, [&] {
        spray(cr, dice, {.count = 26, .inner = 20, .outer = 120, .length = 100, .halfWidth = 2.6});
        fill(cr, Brush::radial({}, 122, {{0.5, white}, {0.8, fusion.bright}, {1, fusion.body}}));
    });
}

void paintBackwash(cairo_t* cr, const Moment& now) {
    paintHeat(cr, backwash, [&](Vec2 at) {
        const double reach = 34 + std::sqrt(uprightness(at)) * (36 + 56 * spikes(at, 11, now.phase, 31));
        return 1.7 * (1 - length(at) / reach);
    });
}

void paintHeart(cairo_t* cr, const Moment& now) {
    const double throb = 1 + 0.035 * std::cos(2 * tau * now.phase);
    radiant(cr, 12, faded(fusion.body, 0.75), [&] {
        paintHeat(cr, fusion, [&](Vec2 at) {
            const double tongues = (26 + 30 * uprightness(at)) * spikes(at, 15, now.phase, 7);
            const double depth = 31 * throb + 0.22 * tongues - length(at);
            return 0.62 + 0.62 * depth / (11 + 8 * uprightness(at) + 0.8 * tongues);
        });
    });
}

/// The shock front stands between the beams like a wall, and is seen nearly edge on.
void paintShockRings(cairo_t* cr, const Moment& now, bool near) {
    const Saved saved(cr, {}, shockTilt);
    const double start = near ? -90 : 90;
    for (int ring = 0; ring < 2; ++ring) {
        const double age = (ring + now.phase) / 2;
        crescent(cr, Vec2{0.42, 1} * mix(66.0, 126.0, age), start - 16, start + 196, 2.4 * (1.02 - age));
        fillSpark(cr, energies::sky);
    }
}

void paintClash(cairo_t* cr, const Moment& now) {
    Dice dice(now.frame + 100);
    paintRays(cr, dice);
    paintBackwash(cr, now);
    paintShockRings(cr, now, false);
    paintHeart(cr, now);
    radiant(cr, 5, faded(energies::sky.body, 0.7), [&] {
        paintShockRings(cr, now, true);
        discharge(cr, dice, {.count = 5, .inner = 32, .outer = 108, .halfWidth = 1.6}, energies::sky);
    });
    spray(cr, dice, {.count = 30, .inner = 62, .outer = 117, .length = 13, .halfWidth = 1.2});
    fillSpark(cr, energies::gold);
    // The glare is widest along the beams, which melt into it.
    shining(cr, [&] {
        glow(cr, {}, {92, 32}, rgb(0xfff4d8));
        glint(cr, {}, Vec2{118, 26} * dice.between(0.85, 1));
        fill(cr, white);
    });
}

}  // namespace

void addClashArt(Gallery& gallery) {
    gallery["sClash"] = effect(2.25, paintClash);
}

}  // namespace skyclash::art::effects
