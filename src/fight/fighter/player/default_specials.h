// The nine specials that the default fighter chooses from, on player one's side.
#pragma once

#include <vector>

#include "common/state.h"

namespace skyclash {

/// In the order of `global.special1`.
std::vector<const State*> playerFirstSpecials();
/// In the order of `global.special2`.
std::vector<const State*> playerSecondSpecials();

}  // namespace skyclash
