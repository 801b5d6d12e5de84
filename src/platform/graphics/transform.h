// A mapping from one plane to another that may move, turn and stretch it.
#pragma once

#include "runtime/geometry.h"

namespace skyclash {

struct Transform {
    Vec2 origin;  ///< Where (0, 0) lands.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    /// Scales, then turns, then moves.
    static Transform placing(Vec2 position, Vec2 scale, double angle) {
        return {position, rotated({scale.x, 0}, angle), rotated({0, scale.y}, angle)};
    }

    /// Stretches `from` over `to`, after turning the plane by `angle` about the centre of `from`.
    static Transform fitting(const Box& from, const Box& to, double angle = 0) {
        const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
        return placing(to.centre(), scale, 0)
            .after(placing({}, {1, 1}, angle))
            .after({.origin = from.centre() * -1});
    }

    constexpr Vec2 step(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + step(point); }
    constexpr Transform after(const Transform& first) const {
        return {(*this)(first.origin), step(first.xAxis), step(first.yAxis)};
    }

    /// How long a step of 1 along each axis becomes.
    Vec2 scale() const { return {length(xAxis), length(yAxis)}; }
};

}  // namespace skyclash
