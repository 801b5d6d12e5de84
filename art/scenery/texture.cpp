// Repeatable noise: the raw material of rock, cloud and ground.
#include "art/scenery/texture.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "art/paint/curves.h"

namespace skyclash::art::scenery {
namespace {

// Turns whole-number grid positions into repeatable noise. This hash feeds `hashedPair`, which
// gives each grid corner a slope; `swell` blends the slopes of the four corners around a point,
// and `fractal`, `ridges` and `billows` reshape and add up octaves of that. `cellAt` uses the same
// hash to shift and tint its cells. Nothing is stored between calls, so a change to a constant
// here alters whatever is painted with the noise. The arithmetic is unsigned, so it wraps
// harmlessly, also for negative positions.
std::uint32_t scramble(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(y) * 0x85EBCA77U +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3DU + 0x27D4EB2FU;
    bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12U)) * 0x297A2D39U;
    return bits ^ (bits >> 15U);
}

/// Two unrelated numbers from -1 to 1.
Vec2 hashedPair(int x, int y) {
    const std::uint32_t bits = scramble(x, y, 0);
    constexpr double scale = 1.0 / 0x8000;
    return {(bits & 0xFFFFU) * scale - 1, (bits >> 16U) * scale - 1};
}

// The cast cuts toward zero, so negatives need the correction: -0.3 becomes 0 and then -1, while
// -2 stays -2.
int floorOf(double value) {
    const int whole = static_cast<int>(value);
    return value < whole ? whole - 1 : whole;
}

/// Twice as fine, and turned so that the octaves' grids never line up.
Vec2 nextOctave(Vec2 at) {
    return {1.7 * at.x + 1.1 * at.y + 5.2, 1.7 * at.y - 1.1 * at.x + 1.3};
}

/// Averages `shape` of the noise over the octaves, each half as strong as the last.
template <typename Shape>
double overOctaves(Vec2 at, int octaves, Shape shape) {
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * shape(swell(at.x, at.y));
        total += weight;
        weight /= 2;
        at = nextOctave(at);
    }
    // Dividing by the weights keeps the range of `shape` whatever the number of octaves, which
    // must be at least 1.
    return sum / total;
}

}  // namespace

double bell(double offset, double width) {
    return std::exp(-offset * offset / (width * width));
}

// Rounds to the nearest step of 1 / `count`, with a ramp around the halfway point. With 5 bands
// and softness 0.5, a tone of 0.42 gives 0.4, 0.5 stays 0.5 and 0.55 gives 0.6.
double banded(double tone, double count, double softness) {
    const double scaled = tone * count;
    const double band = floorOf(scaled);
    return (band + smoothRamp(0.5 - softness / 2, 0.5 + softness / 2, scaled - band)) / count;
}

double hashed(int x, int y, int seed) {
    return scramble(x, y, seed) * 0x1p-32;
}

double swell(double x, double y) {
    const int column = floorOf(x);
    const int row = floorOf(y);
    const Vec2 within{x - column, y - row};
    const auto slope = [&](int right, int down) {
        return dot(hashedPair(column + right, row + down), {within.x - right, within.y - down});
    };
    // The first and second derivatives of this curve are 0 at both ends, so no crease shows where
    // grid squares meet.
    const auto eased = [](double t) { return t * t * t * (t * (6 * t - 15) + 10); };
    const double across = eased(within.x);
    const double top = slope(0, 0) * (1 - across) + slope(1, 0) * across;
    const double bottom = slope(0, 1) * (1 - across) + slope(1, 1) * across;
    return 2 * (top + (bottom - top) * eased(within.y));
}

double fractal(double x, double y, int octaves) {
    return 1.5 * overOctaves({x, y}, octaves, [](double value) { return value; });
}

double ridges(double x, double y, int octaves) {
    return overOctaves({x, y}, octaves, [](double value) {
        const double crest = 1 - std::abs(value);
        return crest * crest;
    });
}

double billows(double x, double y, int octaves) {
    return overOctaves({x, y}, octaves, [](double value) { return 1.4 * std::abs(value); });
}

Cell cellAt(double x, double y, double disorder) {
    std::array<Vec2, 9> offsets{};
    std::size_t nearest = 0;
    Cell cell;
    for (std::size_t index = 0; index < offsets.size(); ++index) {
        const int row = floorOf(y) + static_cast<int>(index / 3) - 1;
        const double stagger = row % 2 == 0 ? 0 : 0.5;
        const int column = floorOf(x - stagger) + static_cast<int>(index % 3) - 1;
        const Vec2 centre =
            Vec2{column + stagger + 0.5, row + 0.5} + hashedPair(column, row) * (0.4 * disorder);
        offsets[index] = Vec2{x, y} - centre;
        // The `<=` matters: index 0 is first compared with itself and has to pass, or its `lot`
        // would never be set.
        if (dot(offsets[index], offsets[index]) <= dot(offsets[nearest], offsets[nearest])) {
            nearest = index;
            cell.lot = hashed(column, row, 1);
        }
    }
    cell.offset = offsets[nearest];
    cell.edge = 1;
    for (std::size_t index = 0; index < offsets.size(); ++index) {
        if (index == nearest) continue;
        const Vec2 toOther = cell.offset - offsets[index];
        const Vec2 outward = toOther * (1 / std::sqrt(dot(toOther, toOther)));
        // The distance to the line halfway between the two centres. With centres at 0 and 1 and
        // the point at 0.3, the offsets are 0.3 and -0.7, their midpoint is -0.2 and the edge is
        // 0.2 away.
        const double edge = -dot(midpoint(cell.offset, offsets[index]), outward);
        if (edge < cell.edge) {
            cell.edge = edge;
            cell.outward = outward;
        }
    }
    return cell;
}

}  // namespace skyclash::art::scenery
