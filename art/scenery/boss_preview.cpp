// The story's boss previews: player one squaring off against a boss.
#include "art/scenery/boss_preview.h"

#include <array>
#include <cmath>
#include <mutex>
#include <optional>

#include "art/effects/flourish.h"
#include "art/fighters/figure.h"
#include "art/scenery/scenery.h"
#include "art/scenery/sky.h"
#include "art/scenery/texture.h"

namespace skyclash::art::scenery {
namespace {

// Registers a preview for each boss with each hair and outfit, 4 x 4 x 3 = 48 in all. Nothing is
// painted until the gallery calls a painter. The first call for a boss paints landscape, aura and
// boss and keeps a copy on a sheet; the later ones paste that sheet, and each then adds its own
// player one on top.
constexpr int hairStyles = 4;
constexpr int outfits = 3;

/// The whole picture is tipped, so that the boss stands on the higher ground.
constexpr double tilt = 5;
constexpr double rimLight = 2.4;
constexpr Vec2 heroAt{-116, 66};
constexpr double heroScale = 3.3;
constexpr Vec2 bossAt{106, 54};

struct Showdown {
    const char* sprite;
    const char* boss;
    double scale;
    int arena;
    Shot shot;
    effects::Energy aura;
};

constexpr auto showdowns = std::to_array<Showdown>({
    {"sprBoss1", "Boss1", 4.0, 0, {1050, 650, 330}, effects::energies::fire},
    {"sprBoss2", "Boss2", 3.7, 1, {1020, 620, 380}, effects::energies::magenta},
    {"sprBoss3", "Quenthar", 3.5, 3, {1030, 640, 340}, effects::energies::sky},
    {"sprBoss4", "FinalBoss", 3.7, 5, {900, 650, 340}, effects::energies::crimson},
});

/// Tongues of the boss's power rise behind it: bright at their edges, and dark where it stands.
void paintMenace(cairo_t* cr, const effects::Energy& aura, int seed) {
    // The stops run inwards from heat 0 at the rim of the flame, so the bright colours fill only
    // the first twentieth and the shadow lies behind the boss.
    const Palette burn{{0, aura.core},
                       {0.025, aura.bright},
                       {0.05, aura.body},
                       {0.16, faded(aura.body, 0.9)},
                       {0.18, faded(mix(aura.body, aura.rim, 0.6), 0.85)},
                       {0.36, faded(aura.rim, 0.8)},
                       {0.7, shadowOf(aura.rim, 0.6)}};
    const auto flame = [&](Vec2 at) {
        const Vec2 out = at - bossAt - Vec2{6, 10};
        // Dividing by a number that grows with height spreads the tongues as they rise: 100 above
        // the centre they are 1.4 times as wide. It would reach zero at 250 below, but the washed
        // box ends at 180.
        const double sway = out.x / (1 - 0.004 * out.y) + 3.5 * swell(at.x / 60, at.y / 26);
        const double tongues = 0.2 - 0.36 * billows(sway / 15, at.y / 150 + 3 + seed * 2.3, 1);
        const double heat = 1 - std::hypot(out.x / 104, out.y / 168) + tongues;
        return faded(burn(heat), ramp(-0.012, 0, heat));
    };
    haloed(cr, 16, aura.body, [&] { wash(cr, Box::centred(300, 380).moved(bossAt), flame, 2); });
}

/// Lines that rush in on the gap between the two.
void paintFocusLines(cairo_t* cr) {
    Dice dice(1);
    for (int line = 0; line < 70; ++line) {
        const Vec2 way = heading(dice.between(0, 360));
        // Flattening the direction leaves an oval gap in the middle, wide enough for both
        // fighters. All the needles share one path and one fill, so crossing lines do not add up.
        const Vec2 out{way.x, way.y * 0.6};
        effects::needle(cr, out * 340, out * dice.between(130, 220), dice.between(0.4, 1.8));
    }
    fill(cr, faded(white, 0.2));
}

/// Everything but player one.
void paintBossSide(cairo_t* cr, const Showdown& showdown, const Box& bounds) {
    blurred(cr, 1.2, [&] {
        const Saved tipped(cr, {}, tilt);
        // The landscape is made larger than the frame, because tipping it would otherwise bare the
        // corners. The tilt ends with this block, so the vignette below stays square to the frame.
        paintLandscape(cr, showdown.arena, Box::centred(bounds.width() * 1.08, bounds.height() * 1.2),
                       showdown.shot);
    });
    rectangle(cr, bounds);
    fill(cr, Brush::radial({-10, -20}, 260, {{0.45, rgb(0x141040, 0)}, {1, rgb(0x141040, 0.6)}}));
    paintFocusLines(cr);
    paintMenace(cr, showdown.aura, showdown.arena);
    paintMotes(cr, {-40, bounds.top, bounds.right, bounds.bottom}, 50, {-0.6, -1.4}, showdown.aura.bright);
    const Saved placed(cr, bossAt, tilt, {showdown.scale, showdown.scale});
    haloed(cr, rimLight, showdown.aura.bright, [&] { paintFigure(cr, {.set = showdown.boss}, "Portrait"); });
}

void paintHero(cairo_t* cr, const FigureLook& look) {
    const effects::Energy& aura = effects::energies::teal;
    glow(cr, heroAt, {110, 150}, faded(aura.body, 0.22));
    // The negative width mirrors the figure, so that it faces the boss.
    const Saved placed(cr, heroAt, 0, {-heroScale, heroScale});
    haloed(cr, rimLight, aura.bright, [&] { paintFigure(cr, look, "Idle"); });
}

/// The previews of one boss differ only in player one, so whichever comes first paints the rest for all.
class SharedBackdrop {
public:
    explicit SharedBackdrop(const Showdown& showdown) : showdown_(showdown) {}

    void paintOn(cairo_t* cr, const Box& bounds) {
        // Only one caller paints while any others wait, and if painting throws, the next caller
        // tries again. The sheet has the bounds of whoever came first, so all previews of a boss
        // must share the same bounds and density.
        std::call_once(painted_, [&] {
            paintBossSide(cr, showdown_, bounds);
            sheet_.emplace(cr, bounds).copyFrom(cr);
        });
        sheet_->paintOn(cr);
    }

private:
    Showdown showdown_;
    std::once_flag painted_;
    std::optional<Sheet> sheet_;
};

}  // namespace

void addBossPreviews(Gallery& gallery, double density) {
    for (const Showdown& showdown : showdowns) {
        // The painters hold the backdrop together and outlive this function. A once_flag cannot be
        // copied, so it has to sit behind a shared pointer.
        const auto backdrop = std::make_shared<SharedBackdrop>(showdown);
        for (int hair = 0; hair < hairStyles; ++hair) {
            for (int clothes = 0; clothes < outfits; ++clothes) {
                const auto paint = [=](cairo_t* cr, const SpriteInfo& sprite, int) {
                    backdrop->paintOn(cr, sprite.bounds);
                    paintHero(cr, {.hair = hair, .clothes = clothes});
                };
                // The key joins sprite, hair and clothes, as in sprBoss1Hair0Ropa2.
                const std::string look = "Hair" + std::to_string(hair) + "Ropa" + std::to_string(clothes);
                gallery[showdown.sprite + look] = {.paint = paint, .density = density, .fillsFrame = true};
            }
        }
    }
}

}  // namespace skyclash::art::scenery
