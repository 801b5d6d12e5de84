// A view: the part of a room that fills the picture.
#pragma once

#include "runtime/geometry.h"

namespace skyclash {

class Instance;

inline constexpr int viewCount = 8;

/// The shape of the picture, and the window's size at start.
inline constexpr Vec2 portSize{1280, 720};

struct View {
    struct Jitter {
        Vec2 offset;
        double angle = 0;
    };

    bool visible = false;
    Vec2 position;  ///< The top left corner, in the room.
    Vec2 size;
    double angle = 0;
    const Instance* following = nullptr;  ///< Kept at the centre.
    bool keptInRoom = false;              ///< Following stops at the room's edges.
    Jitter jitter;                        ///< Laid over the following, for this frame only.
};

}  // namespace skyclash
