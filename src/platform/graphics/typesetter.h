// Draws lines of text from glyphs that are rasterised once, at the size they have in the window.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <tuple>

#include "platform/graphics/batch.h"
#include "platform/graphics/typeface.h"
#include "runtime/draw_list.h"

namespace skyclash {

/// The font library and the typefaces of a catalog, which open on a thread of their own while the window
/// opens. Each file opens once, however many fonts share it.
class Typefaces {
public:
    Typefaces(const std::filesystem::path& folder, std::span<const Font* const> fonts);

    /// Waits until every file is open. Throws PlatformError if one is missing or damaged.
    void await();
    Typeface& of(std::string_view file) { return faces_.at(file); }

private:
    using ByFile = std::map<std::string_view, Typeface>;

    Shutdown library_{TTF_Quit};
    std::future<ByFile> opening_;
    ByFile faces_;
};

class Typesetter {
public:
    Typesetter(SDL_Renderer* renderer, Batch& batch, Typefaces& faces);

    void write(std::string_view text, Vec2 position, const TextStyle& style, const Transform& layer);

private:
    /// A typeface, an em's width and height in quarters of a pixel, and a character.
    using GlyphKey = std::tuple<const Typeface*, long, long, std::string>;

    const Cel& glyph(Typeface& face, std::string_view character, Vec2 em);
    Cel store(const Typeface::Glyph& glyph);
    SDL_Point claim(SDL_Point size);
    void startOver(int side);

    SDL_Renderer* renderer_;
    Batch& batch_;
    Typefaces& faces_;
    std::map<GlyphKey, Cel> glyphs_;

    // Glyphs fill one page, row by row.
    Page page_;
    SDL_Point cursor_{};
    int rowHeight_ = 0;
};

}  // namespace skyclash
