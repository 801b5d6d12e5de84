// What goes behind the menus: softened arenas, printed textures, and fighters in a rim of light.
#pragma once

#include "art/fighters/figure.h"
#include "art/menus/theme.h"
#include "common/menu_view.h"

namespace skyclash::art::menu {

/// A picture that fills the menus' view. One without fine detail gets by on a lower density.
Artwork backdropArtwork(Painter paint, double density = 1.5);

/// An arena out of focus, `darkness` (0 to 1) of the way to night.
void paintDistantArena(cairo_t* cr, int arena, double darkness);
/// Dark bands along the top and the bottom, for the heading and the corner buttons to stand on.
void paintLetterbox(cairo_t* cr);
void paintVignette(cairo_t* cr, double strength);

/// Printer's dots that shrink to nothing at `radius` from `centre`.
void paintHalftone(cairo_t* cr, Vec2 centre, double radius, Colour colour);
/// Uneven wedges of light that fade out at `radius` from `centre`.
void paintRays(cairo_t* cr, Vec2 centre, double radius, Colour colour);

struct Extra {
    FigureLook look;
    Vec2 at;
    double scale;  ///< Negative to face right.
    Colour light;
    double distance = 0;  ///< From 0 to 1: how far the figure is lost in the haze.
    std::string pose = "Portrait";
    int frame = 0;
};
void paintExtra(cairo_t* cr, const Extra& extra);

/// The default fighter as the game's own pictures show it: top-knot and coat.
inline FigureLook hero() {
    return {.hair = 1, .clothes = 1};
}

}  // namespace skyclash::art::menu
