// Each saga's banner on the story menu, and the backdrop and heading of its room.
#include <array>
#include <string>

#include "art/menus/backdrop.h"
#include "art/menus/screens.h"
#include "art/scenery/scenery.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints each saga's banner in its open and locked forms, and the backdrop and heading of its
// room. Everything that differs between sagas comes from the table, whose order also numbers the
// sprites, so addSagaArt can register them in one loop. An open banner is built up as plate,
// landscape, shade, boss, edge and text; a locked one shows only a sunken plate, the condition
// that opens it and a padlock.
struct Saga {
    std::string_view number;
    std::string_view name;
    std::string_view levels;
    std::string_view openedBy;
    int arena;
    Colour accent;
    const char* boss;
};
// The arena is given separately because it does not follow the index: the last saga uses 5. The
// first has no opening condition, as no locked banner is painted for it.
constexpr std::array<Saga, 4> sagas{{
    {"SAGA I", "EMBER MESA", "LEVELS 0 – 10", "", 0, amber, "Boss1"},
    {"SAGA II", "MIST GORGE", "LEVELS 11 – 20", "CLEAR LEVEL 10", 1, rgb(0x7be8a2), "Boss2"},
    {"SAGA III", "FROST AND FIRE", "LEVELS 21 – 30", "CLEAR LEVEL 20", 2, rgb(0x7fd0ff), "Quenthar"},
    {"SAGA IV", "THE ECLIPSE", "LEVELS 31 – 40", "CLEAR LEVEL 30", 5, crimson, "FinalBoss"},
}};

constexpr Box bannerFace = Box::centred(304, 58);
constexpr Vec2 numberPlace{-132, -13};
constexpr Vec2 namePlace{-136, 8};

void paintBannerPicture(cairo_t* cr, const Saga& saga) {
    const Box face = inset(bannerFace, 2.5);
    // Ends the clip on return, so that paintBanner can draw the edge and the text without it.
    const Saved saved(cr);
    slab(cr, face);
    cairo_clip(cr);
    // The landscape reaches 8 beyond the face on each side, and the clip trims it.
    paintLandscape(cr, saga.arena, inset(face, -8), {.y = 620, .height = 200});
    slab(cr, face);
    // Night lies thick on the left, behind the words, and is gone from 80% of the width, near x =
    // 90, so the boss stands in clear view.
    fill(cr, Brush::linear({face.left, 0}, {face.right, 0},
                           {{0, faded(night, 0.92)}, {0.45, faded(night, 0.62)}, {0.8, faded(night, 0)}}));
    // The boss is placed at y = 50, below the face's lower edge at 26.5; the clip cuts off
    // whatever hangs over.
    paintExtra(cr, {{saga.boss}, {112, 50}, 2.4, saga.accent, 0, "Idle"});
}

void paintBanner(cairo_t* cr, const Saga& saga, bool lit) {
    // An unlit banner goes through the same call with its halo faded to nothing.
    haloed(cr, 6, faded(amber, lit ? 1 : 0), [&] { paintPlate(cr, bannerFace, darkFinish); });
    paintBannerPicture(cr, saga);
    // Set in by 2.2, the edge runs over the seam between the plate and the picture, which is set
    // in by 2.5.
    slab(cr, inset(bannerFace, 2.2));
    stroke(cr, lit ? gold : saga.accent, lit ? 3 : 1.6);
    // Copied into strings, because string views cannot be joined with a plus.
    const std::string over = std::string(saga.number) + "  ·  " + std::string(saga.levels);
    writeInked(cr, over, numberPlace, caption(9.5, Align::Left), lighter(saga.accent, 0.6),
               lighter(saga.accent, 0.3));
    writeInked(cr, saga.name, namePlace, display(23, Align::Left), lit ? cream : white, lit ? gold : cream);
}

void paintLockedBanner(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    // Frame 0 stands for the second saga, so three frames cover the table and a fourth would
    // throw.
    const Saga& saga = sagas.at(frame + 1);
    withOpacity(cr, 0.85, [&] { paintPlate(cr, bannerFace, sunkenFinish); });
    write(cr, saga.number, numberPlace, caption(9.5, Align::Left), lilac);
    write(cr, saga.openedBy, namePlace, display(18, Align::Left), mix(haze, lilac, 0.4));
    paintPadlock(cr, {116, 0}, 12, haze);
}

void paintRoom(cairo_t* cr, const Saga& saga) {
    paintDistantArena(cr, saga.arena, 0.42);
    for (const double x : {menuView.left, menuView.right}) {
        paintHalftone(cr, {x, 420}, 300, faded(saga.accent, 0.18));
    }
    paintLetterbox(cr);
}

}  // namespace

void addSagaArt(Gallery& gallery) {
    for (int index = 0; const Saga& saga : sagas) {
        const std::string stem = "sSaga" + std::to_string(index++);
        // The reference stays good after the loop because it leads to an entry of the constant
        // table, not to a copy.
        gallery[stem + "Button"] = artwork([&saga](cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
            paintBanner(cr, saga, frame == 1);
        });
        gallery[stem + "Backdrop"] = backdropArtwork(
            [&saga](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) { paintRoom(cr, saga); });
        gallery[stem + "Heading"] =
            artwork([&saga](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
                paintHeading(cr, saga.number, saga.name, saga.accent);
            });
    }
    gallery["sSagaLocked"] = artwork(paintLockedBanner);
}

}  // namespace skyclash::art
