// Gathers the families of effects.
#include "art/effects/effects.h"

namespace skyclash::art::effects {

// Lets a painter work in unsquashed units. The canvas is scaled by fightSquash and the vertical
// bounds are divided by it, so they still meet the sprite's edges.
Artwork effect(double density, const EffectPainter& paint) {
    // The painter is copied in, because the returned Artwork outlives the reference.
    const auto paintSquashed = [paint](cairo_t* cr, const SpriteInfo& sprite, int frame) {
        cairo_scale(cr, 1, fightSquash);
        Box bounds = sprite.bounds;
        bounds.top /= fightSquash;
        bounds.bottom /= fightSquash;
        // With 4 frames the phases are 0, 0.25, 0.5 and 0.75; without the cast the division would
        // give 0.
        paint(cr, {frame, static_cast<double>(frame) / sprite.frames, bounds});
    };
    return {paintSquashed, density};
}

}  // namespace skyclash::art::effects

namespace skyclash::art {

void addEffectArt(Gallery& gallery) {
    using namespace effects;
    for (const auto add : {addBeamArt, addBlastArt, addClashArt, addAuraArt, addTransformArt, addImpactArt,
                           addDustArt, addOverlayArt}) {
        add(gallery);
    }
}

}  // namespace skyclash::art
