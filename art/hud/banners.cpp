// The banners that open and close a fight: heavy italic letters on a slash of ink.
#include <algorithm>
#include <array>
#include <string_view>

#include "art/effects/flourish.h"
#include "art/hud/hud.h"

namespace skyclash::art::hud {
namespace {

using effects::Energy;
namespace energies = effects::energies;

constexpr double drawnScale = 0.4;
constexpr double slant = 0.2;
constexpr Colour night = rgb(0x140c30);

/// How a banner is laid out, in the sprite's own pixels.
struct Layout {
    double slashHalfHeight;
    double slashReach;     ///< The bristles of the slash end at least so far from its middle,
    double wordsReach;     ///< and so far past the words,
    double bristleSpread;  ///< or as much further.
    int depth;             ///< How far the words are sunk.
    double outline;
    double glowSpill;  ///< How far the glow behind the words spreads below the slash, and past its top,
    double glowReach;  ///< and past the slash's shortest bristles.
    double bigGlint;   ///< The sparkle at the words' top right; a smaller one sits at their foot on the left.
    Vec2 bigGlintAt;   ///< From the top of the words' right end.
    Vec2 smallGlintAt;  ///< From the foot of their left end.
    bool needles;       ///< Long bright needles along the slash, above and below it.
};

/// A round's banner hangs high and broad, over an empty sky.
constexpr Layout hanging{.slashHalfHeight = 37,
                         .slashReach = 215,
                         .wordsReach = 0,
                         .bristleSpread = 53,
                         .depth = 6,
                         .outline = 3.2,
                         .glowSpill = 9,
                         .glowReach = 35,
                         .bigGlint = 26,
                         .bigGlintAt = {2, 0},
                         .smallGlintAt = {-6, -5},
                         .needles = true};
/// The result's lies low and slim along the foot of the screen, so that a fighter that fell to the floor
/// under a foe waiting high above stays clear of it, and its words keep clear of the middle, where such a
/// fighter lies when the two were close. Its capitals are still 12 pixels of the 180 px layer.
constexpr Layout foot{.slashHalfHeight = 14.7,
                      .slashReach = 0,
                      .wordsReach = 5,
                      .bristleSpread = 10,
                      .depth = 2,
                      .outline = 2.4,
                      .glowSpill = 0,
                      .glowReach = 10,
                      .bigGlint = 9,
                      .bigGlintAt = {2, 11},
                      .smallGlintAt = {-6, -6},
                      .needles = false};

struct Banner {
    const char* name;
    const char* words;
    double size;
    Energy tones;
    const Layout& layout;
};

constexpr double resultSize = 44;
const std::array banners{
    Banner{"sRound1", "ROUND 1", 76, energies::teal, hanging},
    Banner{"sRound2", "ROUND 2", 76, energies::sky, hanging},
    Banner{"sRound3", "FINAL ROUND", 58, energies::orange, hanging},
    Banner{"sWin", "YOU WIN", resultSize, energies::gold, foot},
    Banner{"sLose", "YOU LOSE", resultSize, energies::red, foot},
};

TextStyle styleOf(const Banner& banner) {
    return {.face = Typeface::SpartanBlack, .size = banner.size, .tracking = 2, .slant = slant};
}

/// The capitals' half height, and where their middle lies: a little above the slash's, as the words are
/// sunk below it.
double halfCapitals(const Banner& banner) {
    return 0.36 * banner.size;
}
double wordsMiddle(const Banner& banner) {
    return -banner.layout.depth / 2.0;
}

/// Full in the middle of the banner, and gone at both of its ends.
Brush fadingOutward(Colour colour, double halfLength) {
    return Brush::linear({-halfLength, 0}, {halfLength, 0},
                         {{0, faded(colour, 0)}, {0.2, colour}, {0.8, colour}, {1, faded(colour, 0)}});
}

/// How far past the words a slash ends where it is cut, at the gap between a banner's two parts.
constexpr double cutReach = 3;

/// `cut` is the side, -1 on the left or 1 on the right, at which the slash stops square at the words, or 0.
void paintSlash(cairo_t* cr, const Banner& banner, std::string_view words, double cut) {
    constexpr int bristles = 15;
    const Layout& layout = banner.layout;
    const Energy& tones = banner.tones;
    const double halfWords = letteringWidth(words, styleOf(banner)) / 2;
    const double shortest = std::max(layout.slashReach, halfWords + layout.wordsReach);
    const double longest = shortest + layout.bristleSpread;
    const double halfHeight = layout.slashHalfHeight;
    Dice dice(4);
    for (int bristle = 0; bristle < bristles; ++bristle) {
        const double y = mix(-halfHeight, halfHeight, (bristle + 0.5) / bristles);
        const double left = dice.between(shortest, longest);
        const double right = dice.between(shortest, longest);
        const Vec2 from{-(cut < 0 ? halfWords + cutReach : left) - slant * y, y};
        const Vec2 to{(cut > 0 ? halfWords + cutReach : right) - slant * y, y};
        ribbon(cr, {from, to}, {0, 4, 4, 4, 4, 4, 0});
    }
    fill(cr, faded(night, 0.88));
    const double spill = layout.glowSpill;
    const double glowReach = cut == 0 ? shortest + layout.glowReach : halfWords;
    glow(cr, {0, spill - 1}, {glowReach, halfHeight + spill}, faded(tones.rim, 0.85));
    if (!layout.needles) return;
    for (const double side : {-1.0, 1.0}) {
        effects::needle(cr, {-262 * side, 41 * side}, {236 * side, 41 * side}, 2.4);
        effects::needle(cr, {-230 * side, 48 * side}, {-20 * side, 48 * side}, 1.1);
    }
    fillOutlined(cr, fadingOutward(tones.bright, 276), 0.8, faded(tones.rim, 0.7));
}

/// Which of the sparkles a piece of a banner carries.
struct Glints {
    bool big = true;
    bool small = true;
};

void paintWords(cairo_t* cr, const Banner& banner, std::string_view text, Glints glints) {
    const Layout& layout = banner.layout;
    const Energy& tones = banner.tones;
    const TextStyle style = styleOf(banner);
    const double middle = wordsMiddle(banner);
    const auto words = [&](double sunk) {
        lettering(cr, text, Vec2{0.5, 1} * sunk + Vec2{-1, middle}, style);
    };
    for (int sunk = layout.depth; sunk >= 0; --sunk) words(sunk);
    fillOutlined(cr, tones.rim, layout.outline);
    const double half = halfCapitals(banner);
    words(0);
    fillOutlined(
        cr,
        Brush::linear(
            {0, middle - half}, {0, middle + half},
            {{0, white}, {0.5, tones.bright}, {0.52, tones.body}, {1, mix(tones.body, tones.bright, 0.55)}}),
        0.8, lighter(tones.bright, 0.6));

    const double halfWidth = letteringWidth(text, style) / 2;
    const double big = layout.bigGlint;
    const double small = big / 2;
    haloed(cr, 6 * big / hanging.bigGlint, tones.body, [&] {
        if (glints.big) {
            effects::glint(cr, Vec2{halfWidth, middle - half} + layout.bigGlintAt, {big * 11 / 13, big});
        }
        if (glints.small) {
            effects::glint(cr, Vec2{-halfWidth, middle + half} + layout.smallGlintAt,
                           {small * 11 / 13, small});
        }
        fill(cr, white);
    });
}

}  // namespace

void addBannerArt(Gallery& gallery) {
    for (const Banner& banner : banners) {
        const auto paint = [banner](cairo_t* cr, const SpriteInfo& sprite, int /*frame*/) {
            const auto piece = [&](std::string_view text, Vec2 at, double cut, Glints glints) {
                const Saved centred(cr, at);
                paintSlash(cr, banner, text, cut);
                paintWords(cr, banner, text, glints);
            };
            if (sprite.opaque.empty()) {
                piece(banner.words, sprite.bounds.centre(), 0, {});
                return;
            }
            // A banner in two opaque parts carries its first word on a slash in the first, and the rest in
            // the second, with a sparkle at the outer end of each. The slash is cut square at the gap
            // between them, and each word is set against it, so that the two read as one.
            const std::string_view words = banner.words;
            const std::size_t space = words.find(' ');
            const auto against = [&](std::string_view text, const Box& part, double cut) {
                const double inset = letteringWidth(text, styleOf(banner)) / 2 + cutReach + 4;
                return Vec2{cut > 0 ? part.right - inset : part.left + inset, part.centre().y};
            };
            const std::string_view first = words.substr(0, space);
            const std::string_view rest = words.substr(space + 1);
            piece(first, against(first, sprite.opaque.at(0), 1), 1, {.big = false});
            piece(rest, against(rest, sprite.opaque.at(1), -1), -1, {.small = false});
        };
        gallery[banner.name] = {paint, density * drawnScale};
    }
}

}  // namespace skyclash::art::hud
