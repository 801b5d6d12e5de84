// What is thrown up from the floor. The dust is a pale neutral, so that it belongs on all six floors.
#include <cmath>

#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

constexpr Colour dustColour = rgb(0xf0e4dc);
constexpr Colour stoneColour = rgb(0x8c7c88);

// Takes five rolls from the caller's dice for the corners. The callers use fixed seeds, so a stone
// keeps its shape from frame to frame as long as the rolls before it stay the same.
void paintStone(cairo_t* cr, Dice& dice, Vec2 at, double size, double degrees) {
    constexpr int corners = 5;
    Points outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(at + heading(degrees + 360.0 * i / corners) * (size * dice.between(0.65, 1.2)));
    }
    polygon(cr, outline);
    fillOutlined(cr, stoneColour, 0.16 * size);
    polygon(cr, outline);
    fillShaded(cr, stoneColour, Vec2{-0.3, -0.5} * size);
}

/// Clouds roll away to both sides of a charging fighter, and pebbles float up.
void paintChargeDust(cairo_t* cr, const Moment& now) {
    constexpr Vec2 feet{10, 34};
    constexpr int clouds = 7;
    cairo_translate(cr, feet.x, feet.y);
    withOpacity(cr, 0.85, [&] {
        for (const double side : {-1.0, 1.0}) {
            // Each cloud ends the loop where the second one ahead of it began, so they come in two kinds.
            for (int cloud = clouds; cloud >= -1; --cloud) {
                // Cloud -1 waits at age 0 until half the cycle has passed, while cloud 7 is
                // already at age 1 and has no size. Counting down paints the young clouds over the
                // old.
                const double age = ramp(0, clouds, cloud + 2 * now.phase);
                const double radius = (cloud % 2 == 0 ? 21 : 14) * std::sin(pi * std::pow(age, 1.5));
                const Vec2 centre{side * mix(30.0, 132.0, age), 3 - 0.75 * radius - 16 * age * age * age};
                // The 2 is added because -1 % 2 is -1 in C++, and the kind has to be 0 or 1.
                puff(cr, (cloud + 2) % 2, centre, radius, dustColour);
            }
        }
        for (int gust = 0; gust < 2; ++gust) {
            const double age = (gust + now.phase) / 2;
            crescent(cr, Vec2{125, 19} * mix(0.3, 1.0, age), 185, 355, 2.6 * std::sin(pi * age));
        }
        fill(cr, dustColour);
    });
    Dice dice(2);
    for (int pebble = 0; pebble < 8; ++pebble) {
        // The roll gives each pebble its own start: with a roll of 0.7 and a phase of 0.5 the age
        // is 0.2. When the age wraps, the sine below makes the size 0, so the jump back to the
        // floor is not seen.
        const double age = std::fmod(now.phase + dice.roll(), 1);
        const Vec2 at{(pebble % 2 == 0 ? 1 : -1) * dice.between(40, 100), -6 - 52 * age};
        paintStone(cr, dice, at, 4 * std::sin(pi * age), 140 * age);
    }
}

void paintGroundHit(cairo_t* cr, const Moment& now) {
    const double age = now.phase;
    const double spread = mix(0.35, 1.0, easeOut(age));
    Dice dice(6);
    withOpacity(cr, 0.92 * ramp(1.2, 0.55, age), [&] {
        constexpr int clouds = 12;
        for (int cloud = 0; cloud < clouds; ++cloud) {
            const int rank = cloud / 2;
            // Clouds come in pairs, from 60 pixels out at full spread for the first to 10 for the
            // last, so the inner ones cover the outer.
            const double out = 1 - 2.0 * rank / clouds;
            const double radius =
                dice.between(10, 21) * (0.4 + 0.7 * out) * spread * (1 - easeIn(ramp(0.3, 1.05, age)));
            const double x = (cloud % 2 == 0 ? 1 : -1) * 60 * out * spread;
            puff(cr, cloud, {x, 2 - 0.7 * radius - dice.between(4, 22) * age * age}, radius, dustColour);
        }
        crescent(cr, Vec2{74, 12} * spread, 165, 375, 2.6 * (1 - age));
        fill(cr, white);
    });
    // The spikes have dice of their own because they are drawn only until age 0.45. Sharing `dice`
    // would change the rolls of the stones at the moment the spikes end.
    Dice spikes(7);
    if (const double left = ramp(0.45, 0, age); left > 0) {
        spray(cr, spikes,
              {.count = 11,
               .inner = 90 * age,
               .outer = 56 + 50 * age,
               .length = 54 * left,
               .halfWidth = 4 * left,
               .fromDegrees = 12,
               .toDegrees = 168});
        fillSpark(cr, energies::gold);
    }
    constexpr int stones = 10;
    for (int stone = 0; stone < stones; ++stone) {
        const Vec2 thrown{mix(-70.0, 70.0, (stone + dice.roll()) / stones), -dice.between(24, 62)};
        const double flight = 0.12 + 0.85 * age;
        // The height is a parabola that peaks when `flight` is 0.5. As `flight` ends at 0.97, the
        // stones are then almost back on the floor.
        const Vec2 at{thrown.x * flight, thrown.y * 4 * flight * (1 - flight)};
        paintStone(cr, dice, at, dice.between(1.8, 4) * (1 - 0.5 * age), 400 * age);
    }
}

}  // namespace

void addDustArt(Gallery& gallery) {
    gallery["sDust"] = effect(1.1, paintChargeDust);
    gallery["sGroundHit"] = effect(2, paintGroundHit);
}

}  // namespace skyclash::art::effects
