// Measures and rasterises single characters through SDL_ttf.
#include "platform/graphics/typeface.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace skyclash {
namespace {

// Measuring is done at a size so large that whole pixels are a fine measure.
constexpr int rulerEm = 1000;
constexpr std::tuple<int, unsigned, unsigned> rulerSize{rulerEm, 0, 0};

// SDL_ttf takes whole points, but a resolution for each axis; at this size a dot is a quarter of a pixel.
constexpr int penPoints = 18;
constexpr double dotsPerPixel = 72.0 / penPoints;

constexpr SDL_Color white{255, 255, 255, SDL_ALPHA_OPAQUE};

Uint32 codePointOf(std::string_view character) {
    constexpr unsigned bitsPerTailByte = 6;
    const auto payload = [](char byte) {
        const auto bits = static_cast<Uint8>(byte);
        return Uint32{bits} & (Uint32{SDL_MAX_UINT8} >> static_cast<unsigned>(std::countl_one(bits)));
    };
    Uint32 code = 0;
    for (const char byte : character) code = code << bitsPerTailByte | payload(byte);
    return code;
}

}  // namespace

std::string_view takeCharacter(std::string_view& text) {
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text.front()));
    const std::string_view character = text.substr(0, std::max(leadingOnes, 1));
    text.remove_prefix(character.size());
    return character;
}

Typeface::Typeface(const std::filesystem::path& file)
    : face_(open(file)),
      size_(rulerSize),
      baselineBelowMiddle_((TTF_FontAscent(face_.get()) + TTF_FontDescent(face_.get())) / (2.0 * rulerEm)) {}

double Typeface::advance(std::string_view character, std::string_view next) {
    const auto [entry, isNew] = advances_.try_emplace(std::string(character).append(next));
    if (isNew) entry->second = widthOf(entry->first) - widthOf(std::string(next));
    return entry->second;
}

Typeface::Glyph Typeface::render(std::string_view character, Vec2 em) {
    const auto dots = [](double pixels) {
        return static_cast<unsigned>(std::lround(std::max(pixels, 1.0) * dotsPerPixel));
    };
    setSize({penPoints, dots(em.x), dots(em.y)});

    const Uint32 code = codePointOf(character);
    int left = 0;
    int right = 0;
    int top = 0;
    TTF_GlyphMetrics32(face_.get(), code, &left, &right, nullptr, &top, nullptr);
    if (left == right) return {};
    // The surface is a line of one character, grown where the glyph sticks out to the left or above.
    return {Surface(TTF_RenderGlyph32_Blended(face_.get(), code, white)),
            {static_cast<double>(std::min(left, 0)),
             -static_cast<double>(std::max(top, TTF_FontAscent(face_.get())))}};
}

Typeface::Face Typeface::open(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), rulerEm));
    if (!face) failWithSdlError("cannot load the font " + file.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// The spaces keep a glyph that overhangs its place from counting as wider.
double Typeface::widthOf(const std::string& text) {
    setSize(rulerSize);
    int width = 0;
    TTF_SizeUTF8(face_.get(), (' ' + text + ' ').c_str(), &width, nullptr);
    return static_cast<double>(width) / rulerEm;
}

// A change of size empties the library's cache of glyphs, so the face keeps its size until a task needs
// another: a line is measured once, and each glyph rendered once.
void Typeface::setSize(const Size& size) {
    if (size == size_) return;
    const auto [points, across, down] = size;
    TTF_SetFontSizeDPI(face_.get(), points, across, down);
    size_ = size;
}

}  // namespace skyclash
