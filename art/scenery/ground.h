// What is near enough to touch: the ground underfoot, and the rocks and plants on it.
#pragma once

#include "art/scenery/texture.h"
#include "art/scenery/wash.h"

namespace skyclash::art::scenery {

/// Paints the ground from its far edge, which wanders by `roughness`, to the bottom of the picture.
void paintGround(cairo_t* cr, double roughness, Colour edgeLight,
                 const std::function<Colour(Vec2 at, Vec2 plan)>& colourAt);

/// A point of a floor of stone slabs.
struct Slab {
    double tone = 0;   ///< From about -1 to 1: the slab's own shade, its stains and its bevel.
    double joint = 0;  ///< 1 in the gap between two slabs.
    Cell cell;
};

Slab slabAt(Vec2 plan, double size, double disorder, double jointWidth);

/// Paints the part of the current path that would be uncovered if it moved by `shift`, and keeps the path.
void paintCrescent(cairo_t* cr, Vec2 shift, const Brush& brush);

struct Stone {
    Palette tones;  ///< From shade to light.
    Colour rim;
    Vec2 towardLight;
    Vec2 facet{12, 26};  ///< The size of its flat faces.
    double strata = 0;   ///< How plainly its beds show.
};

/// Fills the current path with chiselled stone.
void carve(cairo_t* cr, const Stone& stone);

/// Adds a closed shape to the path, its sides broken up into kinks of about `roughness`.
void craggy(cairo_t* cr, const Points& corners, double roughness);

/// Adds a lump with a few flat sides to the path.
void lump(cairo_t* cr, Vec2 centre, Vec2 radii, Dice& dice);

/// The soft shade on the ground under something that reaches `half` to either side of its foot.
void paintFootShadow(cairo_t* cr, Vec2 foot, double half);

/// A rock that sits on the ground at `foot`, with its shadow.
void paintBoulder(cairo_t* cr, Vec2 foot, double size, const Stone& stone);

/// Small stones strewn over the ground.
void paintRubble(cairo_t* cr, int count, const Stone& stone);

void paintTuft(cairo_t* cr, Vec2 foot, double height, Colour root, Colour tip);

/// A bush, or the crown of a tree.
void paintFoliage(cairo_t* cr, Vec2 centre, double radius, const Palette& leaves);

}  // namespace skyclash::art::scenery
