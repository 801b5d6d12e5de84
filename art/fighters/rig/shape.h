// Shapes, written as SVG path data and kept as polygons so that they can be bent along a bone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/paint/path.h"

namespace skyclash::art {

/// The union of its contours.
using Shape = std::vector<Points>;

/// SVG path data with the absolute commands M, L, Q, C and Z, as any vector editor writes it.
using PathData = std::string_view;

/// Throws std::invalid_argument for data that it cannot read.
Shape flatten(PathData data);

/// The path data of an ellipse.
std::string oval(Vec2 centre, Vec2 radii);

enum class Nib {
    Even,     ///< One width, with round ends.
    Brush,    ///< Swells in the middle.
    Finger,   ///< Narrows toward a round tip.
    Tapered,  ///< Runs out to a point.
};

/// The area that a pen covers along each of the lines.
Shape thickened(const Shape& lines, double width, Nib nib);

/// Makes the shape the context's current path.
void trace(cairo_t* cr, const Shape& shape, Vec2 offset = {});

}  // namespace skyclash::art
