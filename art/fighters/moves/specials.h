// The wind-ups of the special moves.
#pragma once

#include "art/fighters/rig/pose.h"

namespace skyclash::art {

struct WindUp {
    Pose begin;
    Pose peak;     ///< Just before the release, with all the energy gathered.
    Pose release;  ///< Also what is held for as long as the beam lives.
};

namespace wind_ups {

/// Both hands circle a ball before the chest, one above and one below, and then push it out.
WindUp tide();
/// A fist drawn far back, and a straight punch.
WindUp drawnFist();
/// One palm raised to the sky, and levelled.
WindUp raisedPalm();
/// A palm aimed from the first, with the energy swelling in front of it.
WindUp aimedPalm();
/// Both palms aimed from the first, torn apart and brought together again.
WindUp thunderclap();
/// A great sphere grown overhead, and hurled.
WindUp greatSphere();
/// A crouch over both fists, and a double punch.
WindUp twinFists();
/// Arms spread like wings, a light in each hand.
WindUp spreadArms();
/// An archer's draw, loosed from two fingers.
WindUp drawnBow();

}  // namespace wind_ups
}  // namespace skyclash::art
