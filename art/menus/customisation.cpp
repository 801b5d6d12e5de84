// The story menu's backdrop and heading, and the customisation's panel, plates and pips.
#include <array>

#include "art/menus/backdrop.h"
#include "art/menus/screens.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the story menu's backdrop and heading and the fixed parts of the customisation panel, and
// files them in the gallery. Only the choice plate and the pip look at the frame number: the plate
// takes its words from the matching entry of rows, the pip its state. Positions are relative to
// each sprite's own origin, so the alcove's box has meaning inside the panel only.
struct Row {
    std::string_view name;
    std::string_view key;
    std::string_view cost;
};
// The order is the frame order of sChoicePlate. The first two leave key and cost empty, which
// paintChoicePlate takes as the sign to stop after the name. The shares of ki are also written out
// in the pause screen's list, so change both together.
constexpr std::array<Row, 4> rows{{
    {"HAIR"},
    {"CLOTHES"},
    {"SPECIAL 1", "Z", "40% KI"},
    {"SPECIAL 2", "X", "70% KI"},
}};

/// The last stop before a newcomer's first fight, so it says where the controls are listed.
void paintControlsHint(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintPlate(cr, Box::centred(304, 34), sunkenFinish);
    paintKeyCap(cr, "Esc", boxAround({-120, 0}, 30, 20));
    // The key cap ends at -105, which leaves a gap of 9 before the text.
    write(cr, "pauses a fight and shows the controls", {-96, 0}, {Typeface::PlayRegular, 13, Align::Left},
          lilac);
}

void paintBackdrop(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintDistantArena(cr, 4, 0.5);
    paintHalftone(cr, {menuView.right, 400}, 380, faded(gold, 0.13));
    paintLetterbox(cr);
}

/// The lit alcove in which the figure stands.
void paintAlcove(cairo_t* cr, const Box& alcove) {
    // For the panel's alcove this gives (-127, 50), the middle of the disc on which the figure
    // stands.
    const Vec2 feet{alcove.centre().x, alcove.bottom - 20};
    const Saved saved(cr);
    chamfered(cr, alcove, 12);
    // Preserving the path lets the next fill use it again. The clip holds back the rays, whose
    // radius of 190 is far more than half the alcove's width.
    cairo_clip_preserve(cr);
    fill(cr, downward(alcove, rgb(0x1b2a63), rgb(0x1d7f95)));
    paintRays(cr, alcove.centre(), 190, faded(teal, 0.45));
    glow(cr, alcove.centre(), 110, rgb(0xc9fff6, 0.5));
    paintHalftone(cr, {alcove.left, alcove.top}, 150, faded(night, 0.3));
    // The same ellipse 6 lower, in night, gives the disc its thickness.
    ellipse(cr, feet + Vec2{0, 6}, {76, 12});
    fillOutlined(cr, night, 1, night);
    ellipse(cr, feet, {76, 12});
    fillOutlined(cr, rgb(0x35508a), 1.2, teal);
    chamfered(cr, alcove, 12);
    // The clip is still in force, so only the inner half of this edge shows.
    stroke(cr, teal, 2.5);
}

void paintPanel(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintPane(cr, Box::centred(468, 324), teal);
    paintAlcove(cr, {-222, -150, -32, 70});
    for (int line = 0; const Colour colour : {rgb(0x6cf07c), teal, gold}) {
        // The three lines lie at 89, 113 and 137; at 21 high they leave gaps of 3.
        const double y = 89 + 24 * line++;
        slab(cr, boxAround({-127, y}, 184, 21));
        fill(cr, Brush::linear({-220, 0}, {-34, 0}, {{0, faded(colour, 0.22)}, {1, faded(colour, 0.03)}}));
        slab(cr, boxAround({-216, y}, 6, 21));
        fill(cr, colour);
    }
}

void paintChoicePlate(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    constexpr double captionY = -31;
    // A frame beyond the last row throws instead of reading past the table.
    const Row& row = rows.at(frame);
    paintPlate(cr, Box::centred(180, 42), sunkenFinish);
    write(cr, row.name, {-112, captionY}, caption(10.5, Align::Left), teal);
    if (row.key.empty()) return;
    write(cr, row.cost, {98, captionY}, caption(9, Align::Right), lilac);
    paintKeyCap(cr, row.key, boxAround({112, captionY - 1}, 14, 14));
}

/// Locked, open and chosen.
void paintPip(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    // The padlock stands for the first state; the other two share one bar and differ only in
    // colour.
    if (frame == 0) {
        paintPadlock(cr, {}, 3.6, haze);
    } else {
        slab(cr, Box::centred(9, 4.5));
        fill(cr, frame == 1 ? haze : gold);
    }
}

}  // namespace

void addCustomisationArt(Gallery& gallery) {
    gallery["sStoryBackdrop"] = backdropArtwork(paintBackdrop);
    gallery["sStoryHeading"] = artwork([](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
        paintHeading(cr, "PREPARE YOUR FIGHTER, THEN CHOOSE A SAGA", "STORY", teal);
    });
    gallery["sControlsHint"] = artwork(paintControlsHint);
    gallery["sFighterPanel"] = artwork(paintPanel);
    gallery["sChoicePlate"] = artwork(paintChoicePlate);
    gallery["sChoicePip"] = artwork(paintPip);
}

}  // namespace skyclash::art
