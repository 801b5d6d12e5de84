// Decodes pictures, and chooses the blend mode that suits each.
#include "platform/graphics/pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <string_view>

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

// The PNG decoder is asked for its reason rather than left to write it on the error stream, which every
// thread shares and where it would name no file: the game names a damaged file itself, with that reason. A
// damaged note in the file, which the decoder skips with a warning, costs the picture nothing and is not
// reported. The texels come as they are stored, with no conversion by the decoder, which is slower at it than
// SDL.
Surface decodePng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, png_image_free);
    const auto fail = [&] {
        throw PlatformError("cannot load the picture " + file.string() + ": " + image.message);
    };
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) fail();
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 0,
                                       hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) failWithSdlError("cannot make room for the picture " + file.string());
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) fail();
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
