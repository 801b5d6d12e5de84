// Where the versus select's cells stand. Scripted play relies on these points, so the tests work them out
// from the count of characters by the screen's rule, and do not ask the game.
#pragma once

#include <algorithm>

#include "common/fighter_number.h"
#include "runtime/geometry.h"

namespace skyclash::test {

/// The row is centred at x 320 and y 300, its cells 70 apart while the outer ones stay within x 40 and
/// 600: eight cells stand at (75 + 70 i, 300).
constexpr Vec2 selectCell(int index) {
    const double spacing = std::min(70.0, 560.0 / std::max(characterCount - 1, 1));
    return {320 + spacing * (index - (characterCount - 1) / 2.0), 300};
}

}  // namespace skyclash::test
