// The nine specials that the default fighter chooses from, on the opponent's side.
#pragma once

#include <vector>

#include "common/state.h"

namespace skyclash {

/// In the order of `global.player2Special1`.
std::vector<const State*> opponentFirstSpecials();
/// In the order of `global.player2Special2`.
std::vector<const State*> opponentSecondSpecials();

}  // namespace skyclash
