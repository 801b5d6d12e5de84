// Contact sheets: many frames side by side, for judging the art.
#pragma once

#include <span>

#include "art/baker/painting.h"
#include "art/paint/colour.h"

namespace skyclash::art {

struct SheetOptions {
    Colour ground;
    double zoom = 2;           ///< Sheet pixels a world pixel.
    int width = 1800;          ///< Rows wrap here.
    int every = 1;             ///< Show only every so many frames.
    bool stacked = false;      ///< Draw the sprites over one another, as a body and its layers are.
    bool origins = false;      ///< Mark each frame's origin and collision shape.
    bool silhouettes = false;  ///< Show only the shapes, in black.
};

Image contactSheet(std::span<const Painting> paintings, const SheetOptions& options);

}  // namespace skyclash::art
