// Decodes pictures, and chooses the blend mode that suits each.
#include "platform/graphics/pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skyclash {
namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Once it has seen a large block freed, glibc keeps such blocks for reuse, in every thread that decoded a
// page: hundreds of megabytes after a few fights. A fixed threshold makes it hand them back.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int largeBlock = 256 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);  // NOLINT(concurrency-mt-unsafe): no thread has started yet.
#endif
}

bool isOpaque(SDL_Surface& surface) {
    return surface.format->Amask == 0 && surface.format->palette == nullptr &&
           SDL_HasColorKey(&surface) == SDL_FALSE;
}

// A glow is brighter than its alpha, which straight alpha cannot express: it becomes that much more solid.
void unpremultiply(SDL_Surface& surface) {
    const std::size_t count = static_cast<std::size_t>(surface.w) * surface.h;
    for (SDL_Color& texel : std::span(static_cast<SDL_Color*>(surface.pixels), count)) {
        const Uint8 alpha = std::max({texel.r, texel.g, texel.b, texel.a});
        if (alpha == 0) continue;
        const auto straight = [alpha](Uint8 value) {
            return static_cast<Uint8>(value * SDL_ALPHA_OPAQUE / alpha);
        };
        texel = {straight(texel.r), straight(texel.g), straight(texel.b), alpha};
    }
}

bool isPng(const std::filesystem::path& file) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    std::array<char, signature.size()> start{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(start.data(), start.size());
    return stream && std::string_view(start.data(), start.size()) == signature;
}

/// libpng's reader of one picture, and its reason when it stops.
struct PngReading {
    PngReading()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, stop, ignore)),
          info(png != nullptr ? png_create_info_struct(png) : nullptr) {}
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

    // libpng's handlers must not return: an error handler that does is followed by libpng's own, which
    // writes.
    [[noreturn]] static void stop(png_structp png, png_const_charp message) {
        auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
        const std::string_view text = message != nullptr ? message : "damaged";
        const std::size_t length = std::min(text.size(), reading.reason.size() - 1);
        std::copy_n(text.begin(), length, reading.reason.begin());
        reading.reason.at(length) = '\0';
        png_longjmp(png, 1);
    }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    std::array<char, 256> reason{};
    bool alpha = false;
    png_structp png;
    png_infop info;
};

// libpng stops at an error by a long jump back to the setjmp of one of these two, which skips every frame
// in between without running a destructor: those frames hold nothing that has one.

/// Reads the header, and asks for 8-bit RGB or RGBA rows, converted as SDL_image converts them.
bool readHeader(PngReading& reading, std::FILE* file) noexcept {
    if (setjmp(png_jmpbuf(reading.png)) != 0) return false;
    png_init_io(reading.png, file);
    png_read_info(reading.png, reading.info);
    const bool transparentColour = png_get_valid(reading.png, reading.info, PNG_INFO_tRNS) != 0;
    reading.alpha =
        (png_get_color_type(reading.png, reading.info) & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;
    png_set_strip_16(reading.png);
    png_set_packing(reading.png);
    png_set_expand_gray_1_2_4_to_8(reading.png);
    png_set_palette_to_rgb(reading.png);
    if (transparentColour) png_set_tRNS_to_alpha(reading.png);
    png_set_gray_to_rgb(reading.png);
    png_set_interlace_handling(reading.png);
    png_read_update_info(reading.png, reading.info);
    return true;
}

bool readRows(PngReading& reading, png_bytepp rows) noexcept {
    if (setjmp(png_jmpbuf(reading.png)) != 0) return false;
    png_read_image(reading.png, rows);
    return true;
}

// The PNG decoder is asked for its reason rather than left to write it on the error stream, which every
// thread shares and where it would name no file: the game names a damaged file itself, with that reason. A
// damaged note in the file, which the decoder skips with a warning, costs the picture nothing and is not
// reported. The rows are read straight into the surface, converted as SDL_image converts them: 16 bits cut
// to 8, fewer unpacked, a palette or grey made RGB, a transparent colour made alpha, and no gamma applied,
// whatever gamma the file names. A picture with neither alpha nor a transparent colour is opaque.
Surface decodePng(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view reason) {
        throw PlatformError("cannot load the picture " + file.string() + ": " + std::string(reason));
    };
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"),
                                                                    std::fclose);
    if (!stream) fail(std::generic_category().message(errno));
    PngReading reading;
    if (reading.info == nullptr) fail("libpng cannot start");
    if (!readHeader(reading, stream.get())) fail(reading.reason.data());

    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png_get_image_width(reading.png, reading.info)),
                                       static_cast<int>(png_get_image_height(reading.png, reading.info)), 0,
                                       reading.alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) failWithSdlError("cannot make room for the picture " + file.string());
    if (png_get_bit_depth(reading.png, reading.info) != 8 ||
        png_get_channels(reading.png, reading.info) != surface->format->BytesPerPixel ||
        png_get_rowbytes(reading.png, reading.info) > static_cast<std::size_t>(surface->pitch)) {
        fail("its rows would not come as 8-bit RGB or RGBA");
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(surface->h));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = static_cast<png_bytep>(surface->pixels) + (row * surface->pitch);
    }
    if (!readRows(reading, rows.data())) fail(reading.reason.data());
    return surface;
}

}  // namespace

PictureDecoders::PictureDecoders() : decoders_(IMG_Quit) {
    returnLargeBlocksWhenFreed();
    // Now, rather than on a first picture that two threads could decode at once. A kind that cannot start
    // is named when a picture of that kind fails to load.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

Surface loadPicture(const std::filesystem::path& file) {
    Surface surface = isPng(file) ? decodePng(file) : Surface(IMG_Load(file.c_str()));
    if (surface) {
        const Uint32 format = isOpaque(*surface) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32;
        if (surface->format->format != format) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
        }
    }
    if (!surface) failWithSdlError("cannot load the picture " + file.string());
    return surface;
}

bool blendsPremultiplied(SDL_Renderer* renderer) {
    const Texture trial(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    return trial && SDL_SetTextureBlendMode(trial.get(), premultipliedBlending()) == 0;
}

Picture loadPremultiplied(const std::filesystem::path& file, bool keepPremultiplied) {
    Surface pixels = loadPicture(file);
    if (isOpaque(*pixels)) return {std::move(pixels), Alpha::Opaque};
    if (keepPremultiplied) return {std::move(pixels), Alpha::Premultiplied};
    unpremultiply(*pixels);
    return {std::move(pixels), Alpha::Straight};
}

Picture suitedTo(Picture picture, bool keepPremultiplied) {
    if (picture.alpha != Alpha::Premultiplied || keepPremultiplied) return picture;
    unpremultiply(*picture.pixels);
    return {std::move(picture.pixels), Alpha::Straight};
}

Page upload(SDL_Renderer* renderer, const Picture& picture) {
    Page page{Texture(SDL_CreateTextureFromSurface(renderer, picture.pixels.get())),
              {picture.pixels->w, picture.pixels->h},
              picture.alpha};
    if (!page.texture) failWithSdlError("cannot make a texture");
    setBlending(page, false);
    return page;
}

void setBlending(const Page& page, bool faded) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (page.alpha == Alpha::Premultiplied) mode = premultipliedBlending();
    if (page.alpha == Alpha::Opaque && !faded) mode = SDL_BLENDMODE_NONE;
    SDL_SetTextureBlendMode(page.texture.get(), mode);
}

}  // namespace skyclash
