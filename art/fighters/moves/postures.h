// The poses that all fighters share.
#pragma once

#include "art/fighters/moves/style.h"

namespace skyclash::art::postures {

Pose guard();
Pose advancing();
Pose retreating();
Pose descending();
Pose rising();
Pose reeling(Reel reel);
Pose fallen();

}  // namespace skyclash::art::postures
