// The blows that the fighters choose their combos from.
#pragma once

#include "art/fighters/rig/pose.h"

namespace skyclash::art {

struct Strike {
    Pose ready;   ///< The anticipation.
    Pose hit;     ///< Fully extended, with the limb in its hit area.
    Pose follow;  ///< Where the blow's own weight carries it.
};

namespace strikes {

// Straight ahead.
Strike jab(Grip grip);
Strike lunge(Grip grip);
Strike cross(Grip grip);
Strike haymaker(Grip grip);
Strike doubleThrust(Grip grip);
Strike snapKick();
Strike sideKick();
// High, to knock away.
Strike roundhouse();
Strike backhand(Grip grip);
// Downward.
Strike axeKick();
Strike hammer();
Strike chop(Grip grip);
// Upward.
Strike uppercut(Grip grip);
Strike upwardSweep(Grip grip);
Strike risingKick();
Strike flipKick();
// In the air.
Strike airRoundhouse();
Strike flyingKick();
Strike dropKick();
Strike diveKick();
Strike meteor(Grip grip);

/// A blow of the arms, with the legs tucked up for the air.
Strike aloft(const Strike& strike);

/// A blow of the arms by a fighter who never deigns to touch the floor.
Strike gliding(const Strike& strike);

}  // namespace strikes
}  // namespace skyclash::art
