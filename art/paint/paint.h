// The whole drawing kit, for painters.
#pragma once

#include "art/paint/brush.h"
#include "art/paint/colour.h"
#include "art/paint/curves.h"
#include "art/paint/layer.h"
#include "art/paint/lettering.h"
#include "art/paint/noise.h"
#include "art/paint/path.h"

namespace skyclash::art {

/// The fight view stretches heights by 9/8. A circle squashed by this is round on screen.
inline constexpr double fightSquash = 8.0 / 9;

}  // namespace skyclash::art
