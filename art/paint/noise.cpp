// The SplitMix64 generator, and Perlin noise from stb.
#include "art/paint/noise.h"

#include <stb_perlin.h>

namespace skyclash::art {

double Dice::roll() {
    state_ += 0x9e3779b97f4a7c15U;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
}

double noise(Vec2 at, int seed) {
    // Perlin noise is zero on its lattice, so each seed takes a slice that lies between two of its planes.
    const float slice = static_cast<float>(seed % 251) + 0.37F;
    constexpr double toFullRange = 1.4;
    return toFullRange *
           stb_perlin_noise3(static_cast<float>(at.x), static_cast<float>(at.y), slice, 0, 0, 0);
}

double fractalNoise(Vec2 at, int octaves, int seed) {
    double sum = 0;
    double weights = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(at * (1 / weight), seed + 17 * octave);
        weights += weight;
        weight /= 2;
    }
    return sum / weights;
}

}  // namespace skyclash::art
