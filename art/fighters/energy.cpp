// A ball of energy, with sparks falling into it and rings around it.
#include "art/fighters/energy.h"

#include <cmath>

#include "art/paint/paint.h"

namespace skyclash::art {
namespace {

// Paints the light of a pose's gathered energy: a shield's arc, or one or two glowing balls.
// paintEnergy() leaves early when there is too little energy, hands a guard to paintShield(), and
// otherwise asks centresOf() where the balls go and paints each around its own origin. The energy
// serves as the ball's radius. The phase turns the rings and moves the sparks, both of which
// repeat after a whole unit of it.
Points centresOf(const Skeleton& skeleton) {
    const Pose& pose = skeleton.pose;
    const auto inHand = [&](const Limb& arm) {
        // A palm holds the ball at a fixed spot and a fist keeps it at 3.5, but other grips push
        // it out as it grows: at energy 3 the offset is 3.5 + 2.1 = 5.6.
        return arm.grip == Grip::Palm
                   ? arm.end.place({2, 2.5})
                   : arm.end.place({0, 3.5 + (arm.grip == Grip::Fist ? 0 : pose.energy * 0.7)});
    };
    const Vec2 lead = inHand(skeleton.arms[0]);
    const Vec2 rear = inHand(skeleton.arms[1]);
    switch (pose.focus) {
        case Focus::LeadHand: return {lead};
        case Focus::RearHand: return {rear};
        case Focus::BothHands: return {lead, rear};
        case Focus::BetweenHands:
            return {midpoint(skeleton.arms[0].end.place({0, 4}), skeleton.arms[1].end.place({0, 4}))};
        default: break;
    }
    // Overhead ends up here. The centre rises almost as fast as the radius grows, so the lower
    // edge hardly sinks: before the squash it is 39.85 above the hip at energy 1 and 37.9 at
    // energy 14.
    return {{pose.hip.x + 1, pose.hip.y - 40 - pose.energy * 0.85}};
}

void paintSparks(cairo_t* cr, double radius, double phase, Colour colour) {
    constexpr int sparks = 9;
    // The fixed seed deals the same sparks on each call, so between frames they move with the
    // phase instead of jumping about.
    Dice dice(7);
    for (int spark = 0; spark < sparks; ++spark) {
        const Vec2 outward = heading(spark * 360.0 / sparks + dice.spread(16));
        const double fallen = std::fmod(dice.roll() + phase, 1);
        // With radius 6, a spark starts 11 from the centre and ends at 6, on the surface, growing
        // more opaque on the way.
        const double distance = radius + (1 - fallen) * (2 + radius * 0.5);
        ribbon(cr, {outward * distance, outward * (distance + 1), outward * (distance + 2.5 + radius * 0.5)},
               {0.05, 0.16 + radius * 0.035, 0});
        fill(cr, faded(lighter(colour, 0.6), 0.4 + 0.6 * fallen));
    }
}

void paintRings(cairo_t* cr, double radius, double phase, Colour colour) {
    for (const double tilt : {25.0, -50.0}) {
        Points arc;
        for (int degrees = 0; degrees <= 200; degrees += 25) {
            const Vec2 round = heading(degrees + phase * 360 + tilt * 3);
            arc.push_back(rotated({round.x * radius * 1.45, round.y * radius * 0.6}, tilt));
        }
        ribbon(cr, arc, {0, 0.12 + radius * 0.04, 0});
        fill(cr, lighter(colour, 0.75));
    }
}

void paintBall(cairo_t* cr, double radius, double phase, const Energy& energy) {
    glow(cr, {}, radius * 1.7 + 3, faded(energy.glow, 0.85));
    circle(cr, {}, radius);
    fill(cr, Brush::radial({}, radius,
                           {{0.5, energy.core},
                            {0.72, mix(energy.core, energy.glow, 0.5)},
                            {0.9, energy.glow},
                            {1, lighter(energy.glow, 0.6)}}));
    paintRings(cr, radius, phase, energy.glow);
    paintSparks(cr, radius, phase, energy.glow);
}

/// A guard reads at any distance by the pale arc in front of it.
void paintShield(cairo_t* cr, const Skeleton& skeleton, Colour colour) {
    const Saved saved(cr, skeleton.torso.place({0, -12}));
    const double shimmer = 0.85 + 0.15 * skeleton.flutter();
    const Points arc{{-12, -21}, {-21, -12}, {-24, 0}, {-21, 13}, {-13, 22}};
    spline(cr, arc);
    fill(cr, Brush::linear({-14, 0}, {-24, 0}, {{0, faded(colour, 0)}, {1, faded(colour, 0.55 * shimmer)}}));
    ribbon(cr, arc, {0, 0.8, 0});
    fill(cr, faded(lighter(colour, 0.75), shimmer));
}

}  // namespace

void paintEnergy(cairo_t* cr, const Skeleton& skeleton, const Energy& energy) {
    constexpr double faintest = 0.3;
    if (skeleton.pose.energy < faintest) return;
    if (skeleton.pose.focus == Focus::Shield) return paintShield(cr, skeleton, energy.glow);
    for (const Vec2 centre : centresOf(skeleton)) {
        // The shift must end with each pass of the loop, or the second hand's ball would be placed
        // relative to the first.
        const Saved saved(cr, centre, 0, {1, fightSquash});
        paintBall(cr, skeleton.pose.energy, skeleton.pose.phase, energy);
    }
}

}  // namespace skyclash::art
