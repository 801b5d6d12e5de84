// Points, boxes and angles. y grows downward; angles are degrees, counterclockwise on screen.
#pragma once

#include "runtime/real.h"

namespace skyclash {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) * 0.5;
}

double length(Vec2 vector);

/// The vector of length 1 that points along `degrees`.
Vec2 heading(double degrees);

/// The direction from one point to another, from 0 up to 360.
double directionTo(Vec2 from, Vec2 to);

Vec2 rotated(Vec2 vector, double degrees);

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(double left, double top, double width, double height) {
        return {left, top, left + width, top + height};
    }
    /// A box of this size with the origin at its centre.
    static constexpr Box centred(double width, double height) {
        return at(-width / 2, -height / 2, width, height);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    /// Boxes that only share an edge do not overlap.
    constexpr bool overlaps(const Box& other) const {
        return below(left, other.right) && below(other.left, right) && below(top, other.bottom) &&
               below(other.top, bottom);
    }
};

/// The shortest distance between two boxes; 0 when they touch or overlap.
double gapBetween(const Box& a, const Box& b);

/// The shortest move along one axis that takes `box` out of the `obstacle` that it overlaps.
Vec2 shortestWayOut(const Box& box, const Box& obstacle);

}  // namespace skyclash
