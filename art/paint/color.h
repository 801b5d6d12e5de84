// Colours, their mixing, and the tones that give every picture the same look.
#pragma once

#include <cstdint>

namespace skyclash::art {

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

/// `rgb(0xff8800)`
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    return {((hex >> 16U) & 0xffU) / 255.0, ((hex >> 8U) & 0xffU) / 255.0, (hex & 0xffU) / 255.0, alpha};
}

inline constexpr Color white = rgb(0xffffff);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color ink = rgb(0x171226);         ///< Outlines.
inline constexpr Color deepViolet = rgb(0x2a1650);  ///< What every shadow leans toward.

constexpr Color mix(Color from, Color to, double share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

/// The colour with its alpha multiplied by `opacity`.
constexpr Color faded(Color color, double opacity) {
    return {color.r, color.g, color.b, color.a * opacity};
}

/// The one shadow tone of cel shading.
constexpr Color shadowOf(Color color, double depth = 0.38) {
    return mix(color, faded(deepViolet, color.a), depth);
}

constexpr Color lighter(Color color, double share) {
    return mix(color, faded(white, color.a), share);
}

}  // namespace skyclash::art
