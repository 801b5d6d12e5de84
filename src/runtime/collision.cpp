// Separating axes for two boxes; the distance to the centre when one shape is a circle.
#include "runtime/collision.h"

#include <algorithm>
#include <cmath>

namespace skyclash {

// Reduces a mask to a centre with either a radius or a turned half-size, then compares two such
// shapes. The unused part stays zero, which lets distanceTo serve circles and boxes alike.
Collider::Collider(const Mask& mask, Vec2 position, Vec2 scale, double angle)
    : round_(mask.shape == Mask::Shape::Circle), along_(round_ ? Vec2{1, 0} : heading(angle)) {
    const Vec2 offset = mask.extent.centre();
    const Vec2 half{std::abs(mask.extent.width() * scale.x) / 2,
                    std::abs(mask.extent.height() * scale.y) / 2};
    centre_ = position + along_ * (offset.x * scale.x) + across() * (offset.y * scale.y);
    if (round_) {
        // A circle stays a circle under uneven scaling and takes the larger side: radius 10 at
        // scale (1, 2) becomes 20.
        radius_ = std::max(half.x, half.y);
    } else {
        halfSize_ = half;
    }
}

bool Collider::overlaps(const Collider& other) const {
    if (round_) return other.distanceTo(centre_) <= radius_ + other.radius_;
    if (other.round_) return distanceTo(other.centre_) <= other.radius_;

    const Vec2 between = other.centre_ - centre_;
    const auto overlapAlong = [&](Vec2 axis) {
        // One axis with a gap is enough to keep two boxes apart.
        return below(std::abs(dot(between, axis)), reach(axis) + other.reach(axis));
    };
    return overlapAlong(along_) && overlapAlong(across()) && overlapAlong(other.along_) &&
           overlapAlong(other.across());
}

double Collider::reach(Vec2 axis) const {
    return halfSize_.x * std::abs(dot(along_, axis)) + halfSize_.y * std::abs(dot(across(), axis));
}

double Collider::distanceTo(Vec2 point) const {
    const Vec2 offset = point - centre_;
    // Each term is 0 within the box's extent. For half-size (5, 2), a point offset by (8, 6) is
    // (3, 4) outside, so 5 away.
    return length({std::max(0.0, std::abs(dot(offset, along_)) - halfSize_.x),
                   std::max(0.0, std::abs(dot(offset, across())) - halfSize_.y)});
}

}  // namespace skyclash
