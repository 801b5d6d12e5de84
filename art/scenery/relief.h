// Land modelled as heights over a plan and lit by a low sun: mountains, buttes, crags and craters.
#pragma once

#include <cmath>
#include <functional>
#include <span>

#include "art/scenery/wash.h"

namespace skyclash::art::scenery {

/// A visible point of the land.
struct Spot {
    Vec2 plan;  ///< x as in the picture; y is the depth behind the relief's near edge.
    Vec2 at;    ///< Where it is in the picture.
    double height = 0;
    double light = 0;  ///< From 0, turned away or in shadow, to 1, facing the sun.
    double level = 0;  ///< From 0 on a sheer face to 1 on flat land.
};

struct Relief {
    Box area;  ///< It is painted within this, and its near edge is the bottom.
    double depth = 100;
    double tilt = 0.15;  ///< How far up the picture a step of depth goes.
    double sunX = 0;     ///< Light comes from this column of the picture.
    double sunSlope = 0.5;
    /// Where it is negative there is no land.
    std::function<double(Vec2 plan)> heightAt;
    std::function<Colour(const Spot&)> colourOf;
};

void paintRelief(cairo_t* cr, const Relief& relief);

/// A single hill of a relief, whatever its kind.
struct Mass {
    double x = 0;
    double depth = 0;
    double radius = 0;
    double height = 0;
};

/// The highest of the masses at a point. `profile` gives the share of a mass's height at a distance from
/// its centre, in radii.
template <typename Masses, typename Profile>
double highestOf(const Masses& masses, Vec2 plan, Profile profile) {
    constexpr double widestFoot = 3;
    double highest = -1;
    for (const Mass& mass : masses) {
        const Vec2 offset = (plan - Vec2{mass.x, mass.depth}) * (1 / mass.radius);
        if (dot(offset, offset) > widestFoot * widestFoot) continue;
        highest = std::max(highest, mass.height * profile(std::sqrt(dot(offset, offset)), mass));
    }
    return highest;
}

/// Pointed peaks with crests and gullies running down from them.
double craggyPeaks(std::span<const Mass> peaks, Vec2 plan, double cragSize);

}  // namespace skyclash::art::scenery
