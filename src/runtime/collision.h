// Whether two masks, each scaled, turned and placed, overlap.
#pragma once

#include "runtime/assets.h"

namespace skyclash {

/// A mask in its place in the room: a turned box grown by a radius. A box has no radius, a circle no box.
class Collider {
public:
    Collider(const Mask& mask, Vec2 position, Vec2 scale, double angle);

    bool overlaps(const Collider& other) const;
    bool contains(Vec2 point) const { return distanceTo(point) <= radius_; }

private:
    Vec2 across() const { return {-along_.y, along_.x}; }
    double reach(Vec2 axis) const;
    double distanceTo(Vec2 point) const;

    bool round_;
    Vec2 along_;  // The box's own x axis.
    Vec2 centre_;
    Vec2 halfSize_;
    double radius_ = 0;
};

}  // namespace skyclash
