// The heat and the details of each beam's head.
#include "art/effects/beam_heads.h"

#include <cmath>

namespace skyclash::art::effects {
namespace {

/// A ball whose far side is torn into flames that stream back over `tail` pixels.
double cometHeat(Vec2 at, double radius, double tail, double phase) {
    const double behind = ramp(radius * 0.5, -tail, at.x);
    // Sampling is far finer across than along, which draws the noise out into streaks. The product
    // term widens them towards the rear: at x = -40 the factor 0.26 on y has fallen to 0.18.
    const double flames = flow({at.x * 0.035, at.y * 0.26 + at.x * at.y * 0.002}, {-1.2, 0}, phase, 3);
    // Both halves have the same half height, so they meet at x = 0 without a step, though one is
    // `radius` long and the other `tail`.
    return 1.25 * ballHeat(at, {at.x > 0 ? radius : tail, radius}) + 0.95 * behind * flames;
}

// Takes the lesser of two depths, from the curved front and from the ragged back, so a point is
// hot only when it lies well inside both.
double waveHeat(Vec2 at, double phase) {
    const double aside = std::abs(at.y) / 36;
    const double behindFront = 19 - 44 * aside * aside - at.x;
    const double foam = flow({at.x * 0.03, at.y * 0.2}, {-1.2, 0}, phase, 3);
    // The thickness shrinks to nothing 36 pixels from the axis, which gives the crescent pointed
    // horns.
    const double depth = (48 + 20 * foam) * (1 - aside);
    return std::min(behindFront / 11, (depth - behindFront) / 17);
}

void adornWave(cairo_t* cr, const Energy& energy, const Moment& now) {
    for (int wave = 0; wave < 2; ++wave) {
        // The two waves are half a life apart, so at the end of a cycle the first stands where the
        // second began, and the loop closes.
        const double age = (wave + now.phase) / 2;
        const Saved saved(cr, {mix(-6.0, 10.0, age), 0});
        crescent(cr, {30, mix(33.0, 24.0, age)}, -72, 72, 1.7 * (1.05 - age));
        fillSpark(cr, energy);
    }
}

double barbHeat(Vec2 at, double phase) {
    const double aside = std::abs(at.y);
    const double barbs = 8 * zigzag((at.x + 1.1 * aside) / 17 + phase);
    const double edge = (30 - at.x - 1.25 * aside) / 19;
    const double notch = (at.x + 12 + 0.55 * aside) / 14;
    // Whichever edge is nearest decides. The tip is at x = 30, the rear is notched from x = -12 on
    // the axis, and the flow frays only that rear.
    const double arrow = std::min(
        {edge, notch + 0.5 * flow({at.x * 0.03, at.y * 0.3}, {-1, 0}, phase, 5), (27 + barbs - aside) / 18});
    return melt(arrow, cometHeat(at + Vec2{4, 0}, 15, 36, phase));
}

void adornBarb(cairo_t* cr, const Energy& energy, const Moment& now) {
    // The seed follows the frame, so the needles flicker from one frame to the next.
    Dice dice(now.frame + 20);
    for (const double side : {-1.0, 1.0}) {
        needle(cr, {30, 5 * side}, {dice.between(-6, 6), 32 * side}, 0.9);
        needle(cr, {-16, 24 * side}, {-44, dice.between(26, 36) * side}, 0.9);
    }
    fillSpark(cr, energy);
}

double fistHeat(Vec2 at, double phase) {
    return cometHeat(at - Vec2{3, 0}, 26, 42, phase);
}

void adornFist(cairo_t* cr, const Energy& energy, const Moment& now) {
    const Saved saved(cr, {2 + std::sin(tau * now.phase), 0});
    const Brush flesh = Brush::linear({-16, 0}, {20, 0},
                                      {{0, white}, {0.45, lighter(energy.bright, 0.6)}, {1, energy.bright}});
    // The outline fades away towards x = -20, so no line closes off the wrist.
    const Brush outline = Brush::linear({-20, 0}, {-6, 0}, {{0, faded(energy.rim, 0)}, {1, energy.rim}});
    const Points hand{{-20, -7}, {-12, -9}, {-3, -15}, {10, -15}, {10, 14}, {-3, 14}, {-12, 9}, {-20, 7}};
    spline(cr, hand);
    fill(cr, flesh);
    spline(cr, hand);
    stroke(cr, outline, 1.4);
    constexpr std::array knuckles{Box{5, 8, 17, 14.5}, Box{4, 0.8, 19.5, 8}, Box{3, -7, 21, 0.8},
                                  Box{3, -15, 19.5, -7}};
    for (const Box& knuckle : knuckles) {
        roundedBox(cr, knuckle, 3.6);
        fillOutlined(
            cr, Brush::linear({0, knuckle.top}, {0, knuckle.bottom}, {{0.55, white}, {0.65, energy.bright}}),
            1, energy.rim);
    }
    const Points thumb{{-9, -8},   {-4, -16},   {6, -16.5}, {11.5, -11}, {12, -1},
                       {8.5, 1.5}, {5.5, -1.5}, {4, -7.5},  {-3, -4}};
    spline(cr, thumb);
    fill(cr, flesh);
    spline(cr, thumb);
    stroke(cr, energy.rim, 1.2);
}

double sunHeat(Vec2 at, double phase) {
    constexpr int rays = 12;
    // The slower zigzag below needs two rays to repeat. That is why the phase moves the pattern by
    // two, and why `rays` must stay even for it to meet itself after a full turn.
    const double around = turnsOf(at) * rays + 2 * phase;
    const double ray = std::pow(zigzag(around), 1.6) * (9 + 9 * zigzag(around / 2 + 0.25));
    return std::max(0.55 * (1 - (length(at) - 12) / (6 + ray)), 1.9 * ballHeat(at, {20, 20}));
}

void adornSun(cairo_t* cr, const Energy& energy, const Moment& now) {
    circle(cr, {}, 17);
    stroke(cr, energy.rim, 0.9);
    for (int arc = 0; arc < 3; ++arc) {
        const double from = 120 * (arc + now.phase);
        crescent(cr, {28, 28}, from, from + 85, 0.9);
    }
    fillSpark(cr, energy);
}

double stormHeat(Vec2 at, double phase) {
    const double jags = std::pow(zigzag(turnsOf(at) * 9 + phase), 2) * (11 + 9 * outflow(at, 7, phase, 8));
    return melt(1.3 * (1 - length(at) / (21 + jags)), cometHeat(at, 20, 42, phase));
}

void adornStorm(cairo_t* cr, const Energy& energy, const Moment& now) {
    Dice dice(now.frame + 40);
    discharge(cr, dice, {.count = 5, .inner = 13, .outer = 39, .halfWidth = 1.5}, energy);
}

double starHeat(Vec2 at, double phase) {
    const double pinch = 0.72;
    // An exponent below 1 bends the sides inwards between the tips: the edge passes near (17.6,
    // 13.4), where a straight side would pass (23, 17.5). The magnitudes keep `pow` away from
    // negative bases.
    const double points = std::pow(std::abs(at.x) / 46, pinch) + std::pow(std::abs(at.y) / 35, pinch);
    const double feathers =
        ballHeat(at, {30, 20}) + 0.4 * outflow(at, 16, phase, 4) * ramp(4, 20, length(at));
    return std::max(1.5 * (1 - points), 0.9 * feathers);
}

void adornStar(cairo_t* cr, const Energy& energy, const Moment& now) {
    for (const double half : {0.0, 180.0}) {
        const double from = half + 180 * now.phase;
        crescent(cr, {27, 27}, from, from + 115, 1.6);
    }
    glint(cr, {}, Vec2{7, 5} * (1 + 0.3 * std::sin(tau * now.phase)));
    fillSpark(cr, energy);
}

double stingerHeat(Vec2 at, double phase) {
    const double blade = std::min(1 - at.x / 40, 1 + at.x / 44) - std::abs(at.y) / 19;
    // The fins follow a curve that bends back, from x = -2 on the axis to x = -12 at 20 pixels
    // out.
    const double fins = 0.9 - std::abs(at.x + 0.025 * at.y * at.y + 2) / 11 - std::abs(at.y) / 40;
    return melt(std::max(1.3 * blade, fins), cometHeat(at + Vec2{6, 0}, 12, 34, phase));
}

void adornStinger(cairo_t* cr, const Energy& energy, const Moment& now) {
    for (int ring = 0; ring < 2; ++ring) {
        const double age = (ring + now.phase) / 2;
        // Each ring slides back over the lance while it grows from 0.45 to 1.3 times its size.
        const Saved saved(cr, {mix(30.0, -8.0, age), 0});
        crescent(cr, Vec2{5, 22} * mix(0.45, 1.3, age), 40, 320, 1.1);
        fillSpark(cr, energy);
    }
}

}  // namespace

// A const object at namespace scope is private to its source file by default. The extern
// declarations in the header are what let the beams link to these.
const HeadShape waveHead{waveHeat, adornWave};
const HeadShape barbHead{barbHeat, adornBarb};
const HeadShape fistHead{fistHeat, adornFist};
const HeadShape sunHead{sunHeat, adornSun};
const HeadShape stormHead{stormHeat, adornStorm};
const HeadShape starHead{starHeat, adornStar};
const HeadShape stingerHead{stingerHeat, adornStinger};

}  // namespace skyclash::art::effects
