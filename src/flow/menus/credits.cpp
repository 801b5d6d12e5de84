// The credits room and its roll.
#include "common/fonts.h"
#include "flow/menus/menus.h"
#include "flow/tournament/tournament.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

constexpr ObjectType objCreditsScrolling{"objCreditsScrolling"};

constexpr std::array<std::string_view, 28> roll{
    "   SPRITES BY:",
    "",
    "The Challenger  ·  Cairo",
    "Hair and clothes  ·  Cairo",
    "Basalt Brute  ·  Cairo",
    "Moth Duellist  ·  Cairo",
    "Telay  ·  Cairo",
    "Sting  ·  Cairo",
    "Quenthar  ·  Cairo",
    "Rogue  ·  Cairo",
    "Eclipse Monarch  ·  Cairo",
    "Beams and auras  ·  Cairo",
    "Six arenas  ·  Cairo",
    "Portraits and menus  ·  Cairo",
    "Headings  ·  League Spartan",
    "Small print  ·  Play",
    "Lettering  ·  HarfBuzz",
    "Atlas packing  ·  stb",
    "Atlas pages  ·  libpng",
    "Atlas index  ·  nlohmann JSON",
    "Drawing  ·  SDL2, SDL2_image",
    "Text  ·  SDL2_ttf",
    "Mixing  ·  SDL2_mixer",
    "Music  ·  abcmidi, FluidSynth",
    "Effects  ·  SoX",
    "Announcer  ·  Flite",
    "Saving  ·  SimpleIni",
    "",
};

constexpr Vec2 rollStart{220, 110};
constexpr double risePerFrame = 0.5;
constexpr double wrapBelow = -60;
constexpr double wrapTo = 510;
/// Tighter than the font's own, so that the last line is well in view before the roll wraps.
constexpr double lineSpacing = 18;
/// The roll wraps with most lines still showing, so it fades out over this last stretch.
constexpr double fadeDistance = 8;

class CreditsRoll final : public GameObject {
public:
    explicit CreditsRoll(Game& owner) : GameObject(owner, objCreditsScrolling, rollStart) {
        sprite = "sCreditsColumn"_sprite;
    }

    void update() override {
        position.y -= risePerFrame;
        if (below(position.y, wrapBelow)) position.y = wrapTo;
    }

    void draw(Canvas& canvas) const override {
        const Vec2 columnTop{position.x, 0};
        canvas.sprite({sprite, columnTop});
        Vec2 pen = position;
        for (const std::string_view line : roll) {
            if (!line.empty()) canvas.text(pen, {&font0}, line);
            pen.y += lineSpacing;
        }
        // Text has no alpha of its own: it fades as the opaque column is drawn over it again.
        const double faded = 1 - (position.y - wrapBelow) / fadeDistance;
        if (faded > 0) canvas.sprite({.sprite = sprite, .position = columnTop, .alpha = faded});
    }
};

}  // namespace

void buildCredits(Game& game) {
    openMenu(game, "sCreditsBackdrop"_sprite);
    game.create<CreditsRoll>();
    placeCreditsExit(game);
}

}  // namespace skyclash
