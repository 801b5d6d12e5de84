// Lays a line out, and keeps its glyphs on one texture.
#include "platform/graphics/typesetter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/background.h"

namespace skyclash {
namespace {

// The page starts small, and doubles whenever it is full. At its largest it is emptied instead, which
// drops the sizes that a resized window has left behind.
constexpr int firstPageSide = 512;
constexpr int largestPageSide = 2048;
// Free texels to the right of and below each glyph, so that neighbours on the page do not touch.
constexpr int gap = 1;

constexpr double sizeStepsPerPixel = 4;

/// Calls `visit` with each character and its distance from the line's start, and returns the line's width.
double layOut(Typeface& face, std::string_view text, auto visit) {
    double pen = 0;
    while (!text.empty()) {
        const std::string_view character = takeCharacter(text);
        // A copy, so that looking ahead to the next character for kerning does not consume it.
        std::string_view rest = text;
        visit(character, pen);
        pen += face.advance(character, rest.empty() ? rest : takeCharacter(rest));
    }
    return pen;
}

double indentOf(Typeface& face, std::string_view text, Align align) {
    if (align == Align::Left) return 0;
    const double width = layOut(face, text, [](std::string_view /*character*/, double /*pen*/) {});
    return align == Align::Centre ? -width / 2 : -width;
}

}  // namespace

Typefaces::Typefaces(const std::filesystem::path& folder, std::span<const Font* const> fonts) {
    if (TTF_Init() != 0) failWithSdlError("cannot start the font library");
    std::vector<std::string_view> files;
    for (const Font* font : fonts) files.push_back(font->file);
    // The thread fills a map of its own and touches no member; await moves it in. The map's keys
    // are views, so the fonts' file names must outlive it.
    opening_ = inBackground([folder, files] {
        ByFile faces;
        for (const std::string_view file : files) faces.try_emplace(file, folder / file);
        return faces;
    });
}

void Typefaces::await() {
    // Taking the result leaves the future invalid, so a second call does nothing.
    if (opening_.valid()) faces_ = opening_.get();
}

Typesetter::Typesetter(SDL_Renderer* renderer, Batch& batch, Typefaces& faces)
    : renderer_(renderer), batch_(batch), faces_(faces) {
    faces_.await();
    startOver(firstPageSide);
}

void Typesetter::write(std::string_view text, Vec2 position, const TextStyle& style, const Transform& layer) {
    const Font& font = *style.font;
    Typeface& face = faces_.of(font.file);
    const Vec2 scale = layer.scale();
    // The position is the top of the line: a line height of 30, a size of 20 and a baseline 0.35
    // em below the middle put the pen 15 + 7 = 22 units down.
    const Vec2 start = position + Vec2{indentOf(face, text, style.align) * font.size,
                                       font.lineHeight / 2 + face.baselineBelowMiddle() * font.size};

    // A texel of a glyph is a pixel of the window, and lands exactly on one unless the layer is turned.
    Transform place{.xAxis = layer.xAxis * (1 / scale.x), .yAxis = layer.yAxis * (1 / scale.y)};
    layOut(face, text, [&](std::string_view character, double pen) {
        const Vec2 exact = layer(start + Vec2{pen * font.size, 0});
        place.origin = {std::round(exact.x), std::round(exact.y)};
        batch_.cel(glyph(face, character, scale * font.size), place, {style.colour});
    });
}

const Cel& Typesetter::glyph(Typeface& face, std::string_view character, Vec2 em) {
    const GlyphKey key{&face, std::lround(em.x * sizeStepsPerPixel), std::lround(em.y * sizeStepsPerPixel),
                       character};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // The glyph is stored before it enters the map, since store may start a new page and clear the
    // map. Blanks are kept as well.
    const Cel cel = store(face.render(character, em));
    return glyphs_.emplace(key, cel).first->second;
}

Cel Typesetter::store(const Typeface::Glyph& glyph) {
    const SDL_Surface* pixels = glyph.pixels.get();
    // A glyph too big for the largest page becomes a blank; claim would otherwise loop forever
    // looking for room.
    if (pixels == nullptr || std::max(pixels->w, pixels->h) + gap > largestPageSide) return {};
    const SDL_Point corner = claim({pixels->w + gap, pixels->h + gap});
    const SDL_Rect texels{corner.x, corner.y, pixels->w, pixels->h};
    SDL_UpdateTexture(page_.texture.get(), &texels, pixels->pixels, pixels->pitch);
    return {&page_, texels, Box::at(glyph.corner.x, glyph.corner.y, texels.w, texels.h)};
}

SDL_Point Typesetter::claim(SDL_Point size) {
    // When a row is full, the cursor drops by the height of its tallest glyph, and the next row
    // starts at height 0.
    if (cursor_.x + size.x > page_.size.x) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    while (size.x > page_.size.x || cursor_.y + size.y > page_.size.y) {
        // Repeats until the glyph fits: one 700 texels wide takes a page of 512 to 1024.
        startOver(std::min(2 * page_.size.x, largestPageSide));
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

void Typesetter::startOver(int side) {
    // The waiting triangles may use page_, whose texture is replaced below, so they must be drawn
    // first.
    batch_.flush();
    Surface blank(SDL_CreateRGBSurfaceWithFormat(0, side, side, 0, SDL_PIXELFORMAT_ARGB8888));
    if (!blank) failWithSdlError("cannot make a page for the glyphs");
    page_ = upload(renderer_, {std::move(blank), Alpha::Straight});
    glyphs_.clear();
    cursor_ = {};
    rowHeight_ = 0;
}

}  // namespace skyclash
