// Colours, made from red, green and blue or from hue, saturation and value.
#pragma once

#include <cstdint>

namespace skyclash {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// All three on a scale of 0 to 255.
    static Colour fromHsv(double hue, double saturation, double value);

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// The colour `amount` (0 to 1) of the way from one to another.
Colour mix(Colour from, Colour to, double amount);

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
}  // namespace colours

}  // namespace skyclash
