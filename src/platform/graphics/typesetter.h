// Draws lines of text from glyphs that are rasterised once, at the size they have in the window.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/graphics/batch.h"
#include "platform/graphics/typeface.h"
#include "runtime/draw_list.h"

namespace skyclash {

class Typesetter {
public:
    /// Throws PlatformError if a font is missing or damaged.
    Typesetter(SDL_Renderer* renderer, Batch& batch, const std::filesystem::path& folder,
               std::span<const Font* const> fonts);

    void write(std::string_view text, Vec2 position, const TextStyle& style, const Transform& layer);

private:
    /// A typeface, an em's width and height in quarters of a pixel, and a character.
    using GlyphKey = std::tuple<const Typeface*, long, long, std::string>;

    const Cel& glyph(Typeface& face, std::string_view character, Vec2 em);
    Cel store(const Typeface::Glyph& glyph);
    SDL_Point claim(SDL_Point size);
    void startOver(int side);

    Shutdown library_{TTF_Quit};
    SDL_Renderer* renderer_;
    Batch& batch_;
    std::map<std::string_view, Typeface> faces_;  ///< By file.
    std::map<GlyphKey, Cel> glyphs_;

    // Glyphs fill one page, row by row.
    Page page_;
    SDL_Point cursor_{};
    int rowHeight_ = 0;
};

}  // namespace skyclash
