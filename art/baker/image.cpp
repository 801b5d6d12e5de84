// Lends an image to Cairo, and writes it out.
#include "art/baker/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace skyclash::art {

// Cairo draws straight into the texels, with rows of 4 * width bytes and no padding. Anything that
// reallocates the vector while a surface is in use leaves Cairo with a dangling pointer.
Surface Image::surface() {
    auto* bytes = static_cast<unsigned char*>(static_cast<void*>(texels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, 4 * width),
            cairo_surface_destroy};
}

Context Image::context() {
    // The temporary surface handle goes away at once, but the context holds its own reference to
    // the surface.
    return {cairo_create(surface().get()), cairo_destroy};
}

void savePremultiplied(const Image& image, const std::filesystem::path& file) {
    // A single texel with alpha below 255 is enough to keep the alpha channel.
    const bool opaque =
        std::ranges::all_of(image.texels, [](std::uint32_t texel) { return texel >> 24U == 0xff; });
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 * image.texels.size());
    for (const std::uint32_t texel : image.texels) {
        // Shifting gives red, green, blue and then alpha on any byte order: 0x80402010 becomes 40
        // 20 10 80 in hexadecimal.
        for (const unsigned shift : {16U, 8U, 0U}) bytes.push_back(static_cast<std::uint8_t>(texel >> shift));
        if (!opaque) bytes.push_back(static_cast<std::uint8_t>(texel >> 24U));
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};  // Unfiltered rows: a larger file that loads sooner.
    // A row stride of 0 tells libpng that the rows are tightly packed.
    if (png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Cairo divides the alpha out of the colours as it writes the PNG. The image is a copy because
// surface() is not const.
void saveStraight(Image image, const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(image.surface().get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace skyclash::art
