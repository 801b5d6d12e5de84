// Colour conversion and mixing.
#include "runtime/colour.h"

#include <algorithm>
#include <cmath>

namespace skyclash {
namespace {

// Converts hue, saturation and value to bytes and blends colours, with both paths rounding and
// clamping through channel.
constexpr double full = 255;

std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, full)));
}

}  // namespace

Colour Colour::fromHsv(double hue, double saturation, double value) {
    const auto at = [&](double offset) {
        const double sector = std::fmod(offset + hue / full * 6, 6);
        // At full saturation and value, hue 85 gives sectors 1, 5 and 3 for red, green and blue,
        // hence 0, 255 and 0: pure green.
        return channel(value * (1 - saturation / full * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0)));
    };
    return {at(5), at(3), at(1)};
}

Colour mix(Colour from, Colour to, double amount) {
    const auto between = [amount](double a, double b) { return channel(a + (b - a) * amount); };
    return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)};
}

}  // namespace skyclash
