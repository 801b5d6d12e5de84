// Text as a shape, to be filled and outlined like any other.
#pragma once

#include <cairo.h>

#include <string_view>

#include "runtime/geometry.h"

namespace skyclash::art {

enum class Typeface { SpartanBlack, SpartanBold, PlayBold, PlayRegular };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Typeface face = Typeface::SpartanBold;
    double size = 12;  ///< The em.
    Align align = Align::Centre;
    double tracking = 0;  ///< Extra room between letters.
    double slant = 0;     ///< 0.2 is a brisk italic.
};

/// Adds one line of UTF-8 text to the current path. `at.y` is halfway up the capital letters.
void lettering(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style);

double letteringWidth(std::string_view text, const TextStyle& style);

}  // namespace skyclash::art
