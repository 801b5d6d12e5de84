// The pictures that cover the whole view: the flashes, and the backdrop of a special move's wind-up.
#include "art/effects/effects.h"

namespace skyclash::art::effects {
namespace {

/// A flash is one even tint, so a handful of texels does for the whole room.
Artwork flash(Colour tint) {
    const auto paint = [tint](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
        Brush(tint).use(cr);
        cairo_paint(cr);
    };
    return {.paint = paint, .density = 0.01, .fillsFrame = true};
}

/// The arena sinks into dusk, and lines rush in on the caster.
void paintSpecialWall(cairo_t* cr, const Moment& now) {
    constexpr Colour night = rgb(0x0e0828);
    constexpr Colour streak = rgb(0xb8c8ff);
    constexpr double reach = 330;
    cairo_scale(cr, 1, 0.68);
    Brush::radial({}, reach,
                  {{0, rgb(0x7868ff, 0.62)}, {0.28, rgb(0x2c1c8c, 0.68)}, {0.8, faded(night, 0.86)}})
        .use(cr);
    cairo_paint(cr);
    Dice dice(now.frame + 50);
    spray(cr, dice, {.count = 22, .inner = 70, .outer = 720, .length = 640, .halfWidth = 11});
    fill(cr, Brush::radial({}, reach, {{0.2, faded(streak, 0)}, {1, rgb(0x7860f0, 0.3)}}));
    spray(cr, dice, {.count = 70, .inner = 75, .outer = 420, .length = 260, .halfWidth = 1.5});
    fill(cr, Brush::radial({}, reach, {{0.2, faded(streak, 0.15)}, {0.8, faded(streak, 0.6)}}));
}

}  // namespace

void addOverlayArt(Gallery& gallery) {
    gallery["sFlash"] = flash(rgb(0xffffff, 0.3));
    gallery["sFlash2"] = flash(rgb(0xd8e4ff, 0.13));
    gallery["sSpecialWall"] = effect(1, paintSpecialWall);
    gallery["sSpecialWall"].fillsFrame = true;
}

}  // namespace skyclash::art::effects
