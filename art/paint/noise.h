// Seeded chance and smooth noise. Both give the same numbers on every machine, so bakes are repeatable.
#pragma once

#include <cstdint>

#include "runtime/geometry.h"

namespace skyclash::art {

class Dice {
public:
    explicit Dice(int seed) : state_(static_cast<std::uint64_t>(seed)) {}

    /// From 0 up to 1.
    double roll();
    double between(double low, double high) { return low + (high - low) * roll(); }
    /// From `-reach` to `reach`.
    double spread(double reach) { return between(-reach, reach); }
    bool chance(double probability) { return roll() < probability; }
    Vec2 within(const Box& box) { return {between(box.left, box.right), between(box.top, box.bottom)}; }

private:
    std::uint64_t state_;
};

/// From about -1 to 1, with one bump a unit.
double noise(Vec2 at, int seed = 0);

/// Noise with finer and fainter copies of itself on top: ridges, clouds, flames.
double fractalNoise(Vec2 at, int octaves, int seed = 0);

}  // namespace skyclash::art
