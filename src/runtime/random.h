// A small random generator (SplitMix64) that gives the same numbers for the same seed on every platform.
#pragma once

#include <cstdint>
#include <iterator>

namespace skyclash {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `lowest` to `highest`, both included.
    int between(int lowest, int highest) {
        const int count = highest - lowest + 1;
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(count));
    }

    /// A real number from 0 up to, but not including, `limit`.
    double upTo(double limit) { return static_cast<double>(next() >> 11) * 0x1.0p-53 * limit; }

    template <typename Range>
    auto oneOf(const Range& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::uint64_t state_;
};

}  // namespace skyclash
