// The arenas' landscapes, for any picture that wants one behind it.
#pragma once

#include <cairo.h>

#include "runtime/geometry.h"

namespace skyclash::art {

/// Which piece of a landscape is shown. A landscape spans x 176 to 1624 and y 219 to 916; its horizon is
/// near y 690 and fighters stand on y 770. The default is what the fight's camera usually sees.
struct Shot {
    double x = 900;  ///< The centre.
    double y = 655;
    double height = 430;  ///< The width follows from the shape of the rectangle that is filled.
};

/// Fills `target` with the landscape of an arena (0 to 5), opaque and unstretched, without its wall markers.
void paintLandscape(cairo_t* cr, int arena, const Box& target, const Shot& shot = {});

}  // namespace skyclash::art
