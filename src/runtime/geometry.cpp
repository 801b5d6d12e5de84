// The trigonometry and box arithmetic behind geometry.h.
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyclash {
namespace {

// Turns vectors into angles and back, and works out distances and escape moves between boxes.
// heading and directionTo both flip the sign of y, so that angles run counterclockwise although y
// grows downward.
constexpr double radiansPerDegree = std::numbers::pi / 180;

double smaller(double a, double b) {
    return std::abs(a) <= std::abs(b) ? a : b;
}

}  // namespace

double length(Vec2 vector) {
    return std::sqrt(dot(vector, vector));
}

Vec2 heading(double degrees) {
    if (degrees == 0) return {1, 0};
    return {std::cos(degrees * radiansPerDegree), -std::sin(degrees * radiansPerDegree)};
}

double directionTo(Vec2 from, Vec2 to) {
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radiansPerDegree;
    // atan2 gives -180 to 180; a point straight below comes out as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 rotated(Vec2 vector, double degrees) {
    const Vec2 along = heading(degrees);
    return along * vector.x + Vec2{-along.y, along.x} * vector.y;
}

double gapBetween(const Box& a, const Box& b) {
    return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                   std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

Vec2 shortestWayOut(const Box& box, const Box& obstacle) {
    // Keeps the sign of the shorter move: a box spanning 0 to 10 against an obstacle spanning 8 to
    // 20 compares -2 with 20 and goes left by 2.
    const double sideways = smaller(obstacle.left - box.right, obstacle.right - box.left);
    const double vertical = smaller(obstacle.top - box.bottom, obstacle.bottom - box.top);
    return std::abs(sideways) <= std::abs(vertical) ? Vec2{sideways, 0} : Vec2{0, vertical};
}

}  // namespace skyclash
