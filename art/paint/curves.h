// Interpolation and easing.
#pragma once

#include <algorithm>
#include <numbers>

#include "runtime/geometry.h"

namespace skyclash::art {

inline constexpr double pi = std::numbers::pi;
inline constexpr double tau = 2 * pi;

constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

/// How far `value` has come from `from` to `to`, held between 0 and 1.
constexpr double ramp(double from, double to, double value) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// A ramp that starts and ends gently.
constexpr double smoothRamp(double from, double to, double value) {
    const double t = ramp(from, to, value);
    return t * t * (3 - 2 * t);
}

constexpr double easeIn(double t) {
    return t * t;
}

constexpr double easeOut(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace skyclash::art
