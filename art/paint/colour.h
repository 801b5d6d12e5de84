// Colours, their mixing, and the tones that give every picture the same look.
#pragma once

#include <cstdint>

namespace skyclash::art {

/// Straight (not premultiplied) channels from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

/// `rgb(0xff8800)`
constexpr Colour rgb(std::uint32_t hex, double alpha = 1) {
    return {((hex >> 16U) & 0xffU) / 255.0, ((hex >> 8U) & 0xffU) / 255.0, (hex & 0xffU) / 255.0, alpha};
}

inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour ink = rgb(0x171226);         ///< Outlines.
inline constexpr Colour deepViolet = rgb(0x2a1650);  ///< What every shadow leans toward.

constexpr Colour mix(Colour from, Colour to, double share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

/// The colour with its alpha multiplied by `opacity`.
constexpr Colour faded(Colour colour, double opacity) {
    return {colour.r, colour.g, colour.b, colour.a * opacity};
}

/// The one shadow tone of cel shading.
constexpr Colour shadowOf(Colour colour, double depth = 0.38) {
    return mix(colour, faded(deepViolet, colour.a), depth);
}

constexpr Colour lighter(Colour colour, double share) {
    return mix(colour, faded(white, colour.a), share);
}

}  // namespace skyclash::art
