// Packs images into the pages of an atlas.
#pragma once

#include <span>
#include <vector>

#include "art/baker/image.h"

namespace skyclash::art {

inline constexpr int longestPageSide = 4096;

/// Where an image's top left texel went.
struct Place {
    int page = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const Place&, const Place&) = default;
};

struct Packing {
    std::vector<Image> pages;
    std::vector<Place> places;  ///< One for each image given. Identical images have the same place.
};

/// Every image is ringed by a copy of its edge, so that filtering never reads a neighbour.
/// Throws if one is too large for a page.
Packing pack(std::span<const Image* const> images);

}  // namespace skyclash::art
