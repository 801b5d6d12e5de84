// What fills the air: clouds, mist, shafts of light, stars and drifting specks.
#pragma once

#include <vector>

#include "art/scenery/wash.h"

namespace skyclash::art::scenery {

struct Lobe {
    Vec2 centre;
    double radius = 0;
};

/// The look of anything made of heaped puffs: a cloud, smoke, the crown of a tree.
struct Heap {
    Vec2 towardLight{-0.6, -0.8};
    double squash = 0.8;      ///< A puff's height to its width.
    double raggedness = 1.5;  ///< How far its edges are torn.
    /// The tone runs from 0 in the deepest shade to 1 in full light.
    std::function<Colour(double tone, Vec2 at)> colourOf;
};

void paintHeap(cairo_t* cr, const std::vector<Lobe>& lobes, const Heap& heap);

/// The lobes of a cumulus that is tallest in the middle of `box` and sits on its bottom.
std::vector<Lobe> cumulus(const Box& box, int seed);

/// A sheet of thin cloud seen from below, drawn out into streaks toward the horizon.
struct Overcast {
    Box area;
    double cover = 0.4;  ///< Roughly the share of the sky that it hides.
    double seed = 0;
    /// The tone is 1 on edges that face the horizon and 0 in the body of the cloud.
    std::function<Colour(double tone, Vec2 at)> colourOf;
};

void paintOvercast(cairo_t* cr, const Overcast& overcast);

/// A bank of mist across the whole landscape, thickest at `y`.
void paintMist(cairo_t* cr, double y, double thickness, Colour colour);

/// Shafts of light that fan out from `source` and are gone at `reach`.
void paintShafts(cairo_t* cr, Vec2 source, double reach, Colour colour);

/// Stars, which die out toward `lowest`.
void paintStars(cairo_t* cr, int count, double lowest);

/// Glowing specks that lie along `drift`: embers, snow, pollen.
void paintMotes(cairo_t* cr, const Box& area, int count, Vec2 drift, Colour colour);

/// A fall of water or lava that spreads from the top of `box` and ends in spray.
void paintWaterfall(cairo_t* cr, const Box& box, Colour body, Colour foam);

void paintFlock(cairo_t* cr, const Box& area, int count, Colour colour);

}  // namespace skyclash::art::scenery
