// The heads of the beams. Each has a shape of its own, and faces positive x.
#pragma once

#include "art/effects/effects.h"

namespace skyclash::art::effects {

struct HeadShape {
    double (*heat)(Vec2 at, double phase);
    void (*adorn)(cairo_t* cr, const Energy& energy, const Moment& now);
};

extern const HeadShape waveHead;  ///< A breaking crescent that pushes bow waves before it.
extern const HeadShape barbHead;  ///< A barbed arrow of flame.
extern const HeadShape fistHead;
extern const HeadShape sunHead;
extern const HeadShape stormHead;    ///< A jagged ball wrapped in lightning.
extern const HeadShape starHead;     ///< A dark star, the same from both ends.
extern const HeadShape stingerHead;  ///< A slender lance through rings.

}  // namespace skyclash::art::effects
