// Comparisons of real numbers that forgive rounding: nine steps of 1/3 have reached 3.
#pragma once

namespace skyclash {

inline constexpr double tolerance = 0.00001;

constexpr bool below(double a, double b) {
    return a < b - tolerance;
}

constexpr bool above(double a, double b) {
    return below(b, a);
}

constexpr bool atLeast(double a, double b) {
    return !below(a, b);
}

constexpr bool atMost(double a, double b) {
    return !above(a, b);
}

constexpr bool equal(double a, double b) {
    return atLeast(a, b) && atMost(a, b);
}

constexpr int sign(double a) {
    return static_cast<int>(above(a, 0)) - static_cast<int>(below(a, 0));
}

/// `percent` % of `whole`.
constexpr double share(double whole, double percent) {
    return whole * percent / 100;
}

/// `part` as a percentage of `whole`; 0 when there is no whole to measure against.
constexpr double percentage(double part, double whole) {
    return equal(whole, 0) ? 0 : part / whole * 100;
}

}  // namespace skyclash
