// Fighters changing form, and vanishing.
#include <cmath>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

/// Rises from 0 to 1 between the first two times, and falls back to 0 by the third.
double swell(double start, double peak, double end, double time) {
    // Until `peak` the second term is 1 and the rise decides; after it the first term is 1 and the
    // fall decides.
    return std::min(easeOut(ramp(start, peak, time)), 1 - smoothRamp(peak, end, time));
}

/// Needles of light that are drawn in toward the origin as `progress` goes from 0 to 1.
void paintGathering(cairo_t* cr, const Energy& energy, double reach, double progress) {
    // Callers pass the phase divided by the time of the burst, which goes on past 1. At phase 0.5
    // with a burst at 0.25 it is 2, and nothing is drawn.
    if (progress >= 1) return;
    // The fixed seed brings back the same needles on each frame, so that they move inward instead
    // of flickering.
    Dice dice(14);
    // All the measures of the spray follow from `outer`, which shrinks to 30% of the reach: from
    // 94 to about 28.
    const double outer = reach * (1 - 0.7 * easeIn(progress));
    spray(cr, dice,
          {.count = 18, .inner = outer * 0.45, .outer = outer, .length = outer * 0.35, .halfWidth = 1});
    glint(cr, {}, Vec2{0.3, 0.4} * (reach * (0.3 + progress)));
    fillSpark(cr, energy);
}

/// A ring and stars that are thrown out as `progress` goes from 0 to 1.
void paintRelease(cairo_t* cr, const Energy& energy, double reach, double progress) {
    // Callers clamp the progress to 0 until the burst, so the release stays hidden while the
    // needles gather.
    if (progress <= 0) return;
    Dice dice(15);
    const double radius = reach * mix(0.3, 1.0, easeOut(progress));
    const double left = 1 - progress;
    // The rings are gone well before the stars.
    if (const double weight = reach * ramp(0.6, 0, progress); weight > 0) {
        brokenRing(cr, dice, {radius, radius}, 0.03 * weight);
        // A flattened arc of 240 degrees across the round ring makes it look like a second ring,
        // seen at a slant.
        crescent(cr, {radius, radius * 0.22}, 150, 390, 0.035 * weight);
    }
    constexpr int stars = 16;
    for (int star = 0; star < stars; ++star) {
        const Vec2 direction = heading(360.0 * (star + dice.roll()) / stars);
        const Vec2 at = direction * (radius * dice.between(0.45, 0.95));
        // The stars shrink with `left`, and glint() adds nothing once they reach zero size.
        glint(cr, at, Vec2{0.09, 0.12} * (reach * left * dice.between(0.5, 1)));
    }
    fillSpark(cr, energy);
}

void paintAscension(cairo_t* cr, const Moment& now) {
    constexpr double burstsAt = 0.25;
    const Energy& energy = energies::starlight;
    // The pillar rises from phase 0.15, is full at 0.37 and is gone by 0.92, so it is already
    // growing when the burst comes at 0.25.
    const double pillar = swell(burstsAt - 0.1, burstsAt + 0.12, 0.92, now.phase);
    shining(cr, [&] {
        glow(cr, {}, mix(40.0, 92.0, pillar), faded(energy.body, 0.9 * (1 - easeIn(now.phase))));
    });
    // The column's width is divided by `pillar`, which must not be 0 here.
    if (pillar > 0) {
        paintHeat(cr, energy, [&](Vec2 at) {
            // The noise is sampled about 14 times more finely across than along, which draws it
            // out into upright streaks. The growing phase moves them upward.
            const double streaks = noise({at.x * 0.22, at.y * 0.016 + now.phase * 4}, 3);
            // The cube keeps the column hot for most of its height: halfway to 96 it has lost only
            // 0.125.
            const double column = 1 - std::abs(at.x) / (30 * pillar) - std::pow(std::abs(at.y) / 96, 3);
            // Square roots give a star with hollow sides and points along the axes. At a pillar of
            // 1 it reaches 84 sideways; at 0.5, only 21.
            const double flare = pillar - std::sqrt(std::abs(at.x) / 84) - std::sqrt(std::abs(at.y) / 76);
            // The streaks fade out between 80 and 108 from the middle, or they would leave stray
            // heat beyond the column's ends.
            return std::max(column + 0.35 * streaks * ramp(108, 80, std::abs(at.y)), 1.6 * flare);
        });
    }
    paintGathering(cr, energy, 94, now.phase / burstsAt);
    paintRelease(cr, energy, 92, ramp(burstsAt, 1, now.phase));
}

void paintTransformFlare(cairo_t* cr, const Moment& now) {
    constexpr double burstsAt = 0.45;
    constexpr Energy dawn{rgb(0x2ab890), rgb(0x9cf0c0), rgb(0xf0ffe0)};
    const double flare = swell(0.15, burstsAt + 0.08, 0.9, now.phase);
    // The glow starts at 0.15 rather than at nothing, and climbs to 0.9 at the peak.
    shining(cr, [&] { glow(cr, {}, {38, 52}, faded(dawn.bright, 0.15 + 0.75 * flare)); });
    glint(cr, {0, -4}, Vec2{46, 54} * flare);
    // The star is filled before the next shapes are added to the path.
    fillSpark(cr, dawn);
    paintGathering(cr, dawn, 52, now.phase / burstsAt);
    paintRelease(cr, dawn, 50, ramp(burstsAt, 1, now.phase));
}

/// The half-width of a standing figure, from its head (0) to its feet (1).
double figureHalfWidth(double down) {
    constexpr std::array widths{3.0, 6.0, 5.0, 13.0, 12.0, 8.0, 10.0, 12.0, 13.0, 14.0};
    // Takes the nearest of the ten samples: halfway down is 4.5, which rounds to index 5 and a
    // half-width of 8. `down` must stay within 0 and 1, since at() throws past the ends.
    return widths.at(std::lround(down * (widths.size() - 1)));
}

/// The fighter's after-image is sliced into streaks, which slide apart.
void paintTeleport(cairo_t* cr, const Moment& now) {
    constexpr int slices = 19;
    const Energy& energy = energies::sky;
    shining(cr, [&] { glow(cr, {}, {28, 44}, faded(energy.body, 0.6 * (1 - now.phase))); });
    Dice dice(8);
    for (int slice = 0; slice < slices; ++slice) {
        // Dividing by a floating 18 puts the last slice at exactly 1.
        const double down = slice / (slices - 1.0);
        // Neighbours slide opposite ways, by at most 2 at first and nearly 20 at the end. One roll
        // per slice from a fixed seed keeps each streak's share the same on all frames.
        const double slide = (slice % 2 == 0 ? 1 : -1) * dice.between(0.3, 1) * (2 + 18 * now.phase);
        const Vec2 centre{slide, mix(-31.0, 31.0, down)};
        const Vec2 half{figureHalfWidth(down) * (1.2 + 0.4 * now.phase), 0};
        ribbon(cr, {centre - half, centre + half}, {0, 1.35 * (1 - now.phase), 0});
        fillOutlined(cr, slice % 3 == 1 ? energy.body : white, 0.4, energy.rim);
    }
    // The closing gleam narrows toward nothing while it stretches from 36 to 50.
    glint(cr, {}, {9 * (1 - now.phase), 36 + 14 * now.phase});
    fill(cr, white);
}

}  // namespace

void addTransformArt(Gallery& gallery) {
    gallery["sGodTransform"] = effect(1.25, paintAscension);
    gallery["Fighter1Form0Transform"] = effect(1.5, paintTransformFlare);
    gallery["sTeleport"] = effect(2.5, paintTeleport);
}

}  // namespace skyclash::art::effects
