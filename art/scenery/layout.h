// The lines that every landscape is composed around. Landscapes are drawn as they look on screen: x is the
// fight room's, and y is the room's stretched by 9/8 about the floor.
#pragma once

#include "runtime/geometry.h"

namespace skyclash::art::scenery {

/// A little more than any view shows.
inline constexpr Box landscape{170, 210, 1630, 924};
inline constexpr double middle = 900;
inline constexpr double horizon = 690;
inline constexpr double brink = 742;  ///< The far edge of the ground that is fought on.
inline constexpr double floorLine = 770;
inline constexpr double wallDistance = 360;  ///< From the middle to either wall's inner face.

/// A row of a table of props.
struct Prop {
    Vec2 at;
    double size = 0;
};

/// The whole width of the landscape between two heights.
constexpr Box band(double top, double bottom) {
    return {landscape.left, top, landscape.right, bottom};
}

/// How large things are that stand on the ground at `y`, compared with the fighters. The perspective is
/// gentler than the horizon calls for, or the ground would shear when the view moves to a wall.
constexpr double scaleAt(double y) {
    constexpr double vanishingLine = 630;
    return (y - vanishingLine) / (floorLine - vanishingLine);
}

/// A point of the picture on the ground's plan, where (0, 0) is the arena's centre and y is depth.
constexpr Vec2 onGround(Vec2 at) {
    constexpr double viewerDistance = 620;
    const double distance = 1 / scaleAt(at.y);
    return {(at.x - middle) * distance, (distance - 1) * viewerDistance};
}

}  // namespace skyclash::art::scenery
