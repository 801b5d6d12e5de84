// What the painters of effects share: the moment that a frame shows, and the families that they form.
#pragma once

#include <functional>

#include "art/effects/flourish.h"
#include "art/gallery.h"

namespace skyclash::art::effects {

struct Moment {
    int frame = 0;
    double phase = 0;  ///< From 0 on the first frame up to, but never quite, 1.
    Box bounds;
};

using EffectPainter = std::function<void(cairo_t*, const Moment&)>;

/// An effect in the fight view. It is squashed beforehand, so that what is painted round is seen round.
Artwork effect(double density, const EffectPainter& paint);

void addBeamArt(Gallery& gallery);
void addBlastArt(Gallery& gallery);
void addClashArt(Gallery& gallery);
void addAuraArt(Gallery& gallery);
void addTransformArt(Gallery& gallery);
void addImpactArt(Gallery& gallery);
void addDustArt(Gallery& gallery);
void addOverlayArt(Gallery& gallery);

}  // namespace skyclash::art::effects
