// The banners that open and close a fight: heavy italic letters on a slash of ink.
#include <array>

#include "art/effects/flourish.h"
#include "art/hud/hud.h"

namespace skyclash::art::hud {
namespace {

using effects::Energy;
namespace energies = effects::energies;

constexpr double drawnScale = 0.4;
constexpr double slant = 0.2;
constexpr Colour night = rgb(0x140c30);

struct Banner {
    const char* name;
    const char* words;
    double size;
    Energy tones;
};

constexpr std::array banners{
    Banner{"sRound1", "ROUND 1", 76, energies::teal},       Banner{"sRound2", "ROUND 2", 76, energies::sky},
    Banner{"sRound3", "FINAL ROUND", 58, energies::orange}, Banner{"sWin", "YOU WIN", 80, energies::gold},
    Banner{"sLose", "YOU LOSE", 74, energies::red},
};

/// Full in the middle of the banner, and gone at both of its ends.
Brush fadingOutward(Colour colour) {
    return Brush::linear({-276, 0}, {276, 0},
                         {{0, faded(colour, 0)}, {0.2, colour}, {0.8, colour}, {1, faded(colour, 0)}});
}

void paintSlash(cairo_t* cr, const Energy& tones) {
    constexpr int bristles = 15;
    constexpr double halfHeight = 37;
    Dice dice(4);
    for (int bristle = 0; bristle < bristles; ++bristle) {
        const double y = mix(-halfHeight, halfHeight, (bristle + 0.5) / bristles);
        const Vec2 from{-dice.between(215, 268) - slant * y, y};
        const Vec2 to{dice.between(215, 268) - slant * y, y};
        ribbon(cr, {from, to}, {0, 4, 4, 4, 4, 4, 0});
    }
    fill(cr, faded(night, 0.88));
    glow(cr, {0, 8}, {250, 46}, faded(tones.rim, 0.85));
    for (const double side : {-1.0, 1.0}) {
        effects::needle(cr, {-262 * side, 41 * side}, {236 * side, 41 * side}, 2.4);
        effects::needle(cr, {-230 * side, 48 * side}, {-20 * side, 48 * side}, 1.1);
    }
    fillOutlined(cr, fadingOutward(tones.bright), 0.8, faded(tones.rim, 0.7));
}

void paintWords(cairo_t* cr, const Banner& banner) {
    constexpr int depth = 6;
    const Energy& tones = banner.tones;
    const TextStyle style{.face = Typeface::SpartanBlack, .size = banner.size, .tracking = 2, .slant = slant};
    const auto words = [&](double sunk) {
        lettering(cr, banner.words, Vec2{0.5, 1} * sunk - Vec2{1, 3}, style);
    };
    for (int sunk = depth; sunk >= 0; --sunk) words(sunk);
    fillOutlined(cr, tones.rim, 3.2);
    const double half = 0.36 * banner.size;
    words(0);
    fillOutlined(
        cr,
        Brush::linear(
            {0, -half - 3}, {0, half - 3},
            {{0, white}, {0.5, tones.bright}, {0.52, tones.body}, {1, mix(tones.body, tones.bright, 0.55)}}),
        0.8, lighter(tones.bright, 0.6));

    const double halfWidth = letteringWidth(banner.words, style) / 2;
    haloed(cr, 6, tones.body, [&] {
        effects::glint(cr, {halfWidth + 2, -half - 3}, {22, 26});
        effects::glint(cr, {-halfWidth - 6, half - 8}, {11, 13});
        fill(cr, white);
    });
}

}  // namespace

void addBannerArt(Gallery& gallery) {
    for (const Banner& banner : banners) {
        const auto paint = [banner](cairo_t* cr, const SpriteInfo& sprite, int /*frame*/) {
            const Saved centred(cr, sprite.bounds.centre());
            paintSlash(cr, banner.tones);
            paintWords(cr, banner);
        };
        gallery[banner.name] = {paint, density * drawnScale};
    }
}

}  // namespace skyclash::art::hud
