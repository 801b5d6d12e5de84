// A block of texels that Cairo can draw on and that can be saved as a PNG file.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace skyclash::art {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), texels(std::size_t{1} * columns * rows) {}

    std::uint32_t& at(int x, int y) { return texels[std::size_t{1} * y * width + x]; }
    std::uint32_t at(int x, int y) const { return texels[std::size_t{1} * y * width + x]; }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24U); }

    // Both work on the texels in place, so the image must outlive them.
    Surface surface();
    Context context();

    friend bool operator==(const Image&, const Image&) = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;  ///< Premultiplied ARGB, as Cairo has it.
};

/// Saves the colours as they are, which is how the game blends them. An opaque image is saved without alpha.
void savePremultiplied(const Image& image, const std::filesystem::path& file);

/// Saves an ordinary PNG file, for the window's icon and for people to look at.
void saveStraight(Image image, const std::filesystem::path& file);

}  // namespace skyclash::art
