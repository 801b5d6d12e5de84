// Where the versus select's cells stand. The screen lays its row out by this rule, and scripted play
// clicks by it.
#pragma once

#include <algorithm>

#include "common/fighter_number.h"
#include "runtime/geometry.h"

namespace skyclash {

/// The row is centred on the menu at y 300, its cells 70 apart while the outer ones stay between the
/// corner buttons' columns, x 40 and 600: eight cells stand at (75 + 70 i, 300).
constexpr Vec2 placeOfCell(int cell, int cells = characterCount) {
    constexpr double rowMiddle = 320;
    constexpr double rowHeight = 300;
    constexpr double cellSpacing = 70;
    constexpr double widestRow = 560;
    const double spacing = std::min(cellSpacing, widestRow / std::max(cells - 1, 1));
    return {rowMiddle + spacing * (cell - (cells - 1) / 2.0), rowHeight};
}

}  // namespace skyclash
