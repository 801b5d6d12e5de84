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
    "Cairo, which painted",
    "      the Challenger",
    "      top-knot, braid and bob",
    "      coat and crimson armour",
    "      the Basalt Brute",
    "      the Moth Duellist",
    "      Telay, the wind monk",
    "      Sting, the wasp striker",
    "      Quenthar, the ice knight",
    "      Rogue, the hooded thief",
    "      the Eclipse Monarch",
    "      beams, blasts and auras",
    "      six arenas and their skies",
    "      portraits, banners and menus",
    "Lettered with HarfBuzz",
    "      in League Spartan",
    "      and in Play",
    "Packed with stb and libpng",
    "Indexed with nlohmann JSON",
    "Shown with SDL2",
    "Set to music with FluidSynth",
    "      and the Fluid sound font",
    "Given a punch with SoX",
    "Given a voice with Flite",
    "Thank you for playing!",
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
