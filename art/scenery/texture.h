// Repeatable noise: the raw material of rock, cloud and ground.
#pragma once

#include <algorithm>

#include "runtime/geometry.h"

namespace skyclash::art::scenery {

constexpr double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// 1 where `offset` is 0, falling away to almost nothing at twice `width`.
double bell(double offset, double width);

/// Snaps a tone from 0 to 1 to `count` flat bands. `softness` is the share of a band that blends into the
/// next.
double banded(double tone, double count, double softness);

/// A number from 0 up to 1 that depends only on its arguments.
double hashed(int x, int y, int seed = 0);

/// Smooth noise from about -1 to 1, one bump to the unit. It is flat, so cheap enough to call for every
/// texel.
double swell(double x, double y);

/// Noise with finer and fainter copies of itself on top, from about -1 to 1.
double fractal(double x, double y, int octaves);

/// Branching crests (1) between rounded valleys (0).
double ridges(double x, double y, int octaves);

/// Rounded heaps (1) with creases (0) between them.
double billows(double x, double y, int octaves);

/// A point's place in a paving of irregular cells, one to the unit.
struct Cell {
    Vec2 offset;      ///< From the cell's centre.
    double edge = 0;  ///< The distance to its nearest edge.
    Vec2 outward;     ///< The way that edge faces.
    double lot = 0;   ///< From 0 to 1, the same all over the cell.
};

/// With no `disorder` the cells are a honeycomb; at 1 they are crazy paving.
Cell cellAt(double x, double y, double disorder = 1);

}  // namespace skyclash::art::scenery
