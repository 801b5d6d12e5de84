// Turns a fighting style into the pose of any frame of any animation.
#pragma once

#include <string_view>

#include "art/fighters/moves/style.h"

namespace skyclash::art {

struct Moment {
    std::string_view animation;  ///< A pose name of the sprite catalog, or "Portrait".
    int frame = 0;
    int frames = 1;
};

/// Throws std::out_of_range for an unknown animation.
Pose poseAt(const Style& style, const Moment& moment);

/// Which of a fighter's specials an animation belongs to, from 0; -1 for any other animation.
int specialOf(std::string_view animation);

}  // namespace skyclash::art
