// Effects on a whole drawing: it is made on a layer of its own, treated, and then put on the picture.
#pragma once

#include <cairo.h>

#include <functional>

#include "art/paint/colour.h"

namespace skyclash::art {

/// Draws on the context that the effect was given.
using Drawing = std::function<void()>;

void withOpacity(cairo_t* cr, double opacity, const Drawing& draw);

/// A Gaussian blur that reaches about `radius` (in the current units) beyond the drawing.
void blurred(cairo_t* cr, double radius, const Drawing& draw);

/// The drawing over a blurred silhouette of itself: a halo if `colour` is light, a soft shadow if dark.
void haloed(cairo_t* cr, double radius, Colour colour, const Drawing& draw);

}  // namespace skyclash::art
