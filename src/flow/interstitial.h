// The object that prepares an interstitial for the next break in play.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType obj_inter{"obj_inter"};

/// Makes an `obj_inter` there, which starts a load and goes from room to room until the answer has come.
void requestInterstitial(Game& game, Vec2 at = {});

}  // namespace skyclash
