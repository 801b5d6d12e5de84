// One font file: its measures, and its glyphs at any size.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string_view>
#include <tuple>

#include "platform/sdl.h"
#include "runtime/geometry.h"

namespace skyclash {

/// Takes the first character off a UTF-8 text that is not empty, and returns its bytes.
std::string_view takeCharacter(std::string_view& text);

/// Measures are in ems, so a line takes the same share of the picture in a window of any size. The file is
/// opened once, and the face is set to the size of each task as it comes.
class Typeface {
public:
    struct Glyph {
        Surface pixels;  ///< White, with straight alpha. Null for a character that leaves no mark.
        Vec2 corner;     ///< The top left, in pixels from the pen on the baseline.
    };

    /// Throws PlatformError if the file is missing or damaged.
    explicit Typeface(const std::filesystem::path& file);

    /// How far the baseline lies below the middle of a line.
    double baselineBelowMiddle() const { return baselineBelowMiddle_; }
    /// From one character's pen to the next one's, kerning included. `next` is empty at a line's end.
    double advance(std::string_view character, std::string_view next);
    /// `em` is in pixels, and may be wider than it is high.
    Glyph render(std::string_view character, Vec2 em);

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    /// The size of a face, in points and dots an inch across and down; 0 dots an inch is 72.
    using Size = std::tuple<int, unsigned, unsigned>;

    static Face open(const std::filesystem::path& file);
    double widthOf(const std::string& text);
    void setSize(const Size& size);

    Face face_;
    Size size_;
    double baselineBelowMiddle_;
    std::map<std::string, double> advances_;  ///< By pair of characters.
};

}  // namespace skyclash
