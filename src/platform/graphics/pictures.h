// Picture files as surfaces, and surfaces as textures that know how they blend.
#pragma once

#include <filesystem>

#include "platform/sdl.h"

namespace skyclash {

/// How a picture's colours relate to its alpha.
enum class Alpha { Opaque, Straight, Premultiplied };

struct Picture {
    Surface pixels;
    Alpha alpha = Alpha::Straight;
};

/// A texture, with what drawing needs to know about it.
struct Page {
    Texture texture;
    SDL_Point size{};
    Alpha alpha = Alpha::Straight;
};

/// Starts the decoders. Pictures can be loaded on several threads at once while this lives.
class PictureDecoders {
public:
    PictureDecoders();

private:
    Shutdown decoders_;
};

/// Reads a picture as 32-bit texels. Throws PlatformError if it is missing or damaged, with the reason.
Surface loadPicture(const std::filesystem::path& file);

/// False for SDL's software renderer, which knows only its built-in ways to blend.
bool blendsPremultiplied(SDL_Renderer* renderer);

/// Reads a picture whose colours are stored premultiplied, undoing that if the renderer needs it.
Picture loadPremultiplied(const std::filesystem::path& file, bool keepPremultiplied);

/// Undoes the premultiplying of a picture that was read before it was known that the renderer needs that.
Picture suitedTo(Picture picture, bool keepPremultiplied);

Page upload(SDL_Renderer* renderer, const Picture& picture);

/// Sets how a page blends. An opaque page needs no blending, the dearest step without a GPU, unless `faded`.
void setBlending(const Page& page, bool faded);

}  // namespace skyclash
