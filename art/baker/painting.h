// Runs the painters and inspects what they made.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "art/baker/image.h"
#include "art/gallery.h"

namespace skyclash::art {

/// One frame, trimmed to what is visible. A blank frame has an empty image.
struct Cel {
    Image image;
    Box quad;  ///< Where the image lies around the sprite's origin, in world pixels.
};

struct Painting {
    Sprite sprite = nullptr;
    std::vector<Cel> cels;
};

/// One sentence for each thing that is wrong with the art.
using Faults = std::vector<std::string>;

/// The sprites that have a picture but no painter, and the painters that have no sprite.
Faults findUnmatched(std::span<const SpriteInfo> catalog, const Gallery& gallery);

/// Paints every frame of the sprites that have a painter, and notes those that are blank or cut off.
std::vector<Painting> paintAll(std::span<const Sprite> sprites, const Gallery& gallery, Faults& faults);

/// Paints a frame, untrimmed, so that its bounds fill an image of this size.
Image paintFrame(const SpriteInfo& sprite, const Artwork& artwork, int frame, int width, int height);

}  // namespace skyclash::art
