// The pause screen, which lists the controls on both sides of the two buttons.
#include <array>
#include <span>

#include "art/menus/backdrop.h"
#include "art/menus/screens.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the pause screen's backdrop and the two panes that list the controls. The tables hold the
// words, paintControls lays out one row for each entry, and describe writes an action with its
// hint below. The left pane has fewer rows, and the flight keys fill the room that this leaves
// under its title. Both panes share the box, row height and key size set here, so a change to one
// of those moves everything in them.
struct Control {
    std::string_view key;
    std::string_view action;
    std::string_view hint;
};
constexpr std::array<Control, 3> basics{{
    {"R", "ATTACK", "Tap again to combo. Mash in a clash!"},
    {"T", "BLOCK", "Hold to soften the blows"},
    {"Esc", "PAUSE", "Brings you here"},
}};
// Five rows take 250 of the pane's 300, which leaves 10 below and 40 above for the title; a sixth
// would run over it.
constexpr std::array<Control, 5> kiMoves{{
    {"F", "KI BLASTS", "Hold to keep firing"},
    {"Y", "CHARGE", "Hold to gather ki"},
    {"Z", "SPECIAL 1", "Needs 40% ki"},
    {"X", "SPECIAL 2", "Needs 70% ki"},
    {"H", "TRANSFORM", "Once you have earned a form"},
}};

constexpr Box pane = Box::centred(276, 300);
constexpr double rowHeight = 50;
constexpr double keySide = 30;

void describe(cairo_t* cr, const Control& control, Vec2 at) {
    write(cr, control.action, at + Vec2{0, -8}, display(16, Align::Left), cream);
    write(cr, control.hint, at + Vec2{-1, 9}, {Typeface::PlayRegular, 12, Align::Left}, lilac);
}

/// The rows fill the pane from its bottom up.
void paintControls(cairo_t* cr, std::string_view title, std::span<const Control> controls, Colour accent) {
    paintPane(cr, pane, accent);
    write(cr, title, {pane.centre().x, pane.top + 22}, caption(13), accent);
    // This is the middle of the first row. Five controls start at -85 and three at 15, and in both
    // cases the last row is centred at 115.
    double y = pane.bottom - 10 - rowHeight * (static_cast<double>(controls.size()) - 0.5);
    for (const Control& control : controls) {
        // Each row draws the line along its own top, so the first one also parts the list from
        // what is above.
        polyline(cr, {{pane.left + 16, y - rowHeight / 2}, {pane.right - 16, y - rowHeight / 2}});
        stroke(cr, faded(haze, 0.4), 0.8);
        // A name such as Esc needs a cap of 38 instead of 30.
        const double width = control.key.size() > 1 ? keySide + 8 : keySide;
        paintKeyCap(cr, control.key, boxAround({pane.left + 34, y}, width, keySide));
        describe(cr, control, {pane.left + 64, y});
        y += rowHeight;
    }
}

void paintFlightKeys(cairo_t* cr, Vec2 at) {
    constexpr double pitch = keySide + 5;
    // Keys of 30 with gaps of 5. The places count in this pitch, so W lies 17.5 above the middle,
    // and A, S and D 17.5 below it.
    constexpr std::array<std::pair<std::string_view, Vec2>, 4> keys{
        {{"W", {0, -0.5}}, {"A", {-1, 0.5}}, {"S", {0, 0.5}}, {"D", {1, 0.5}}}};
    for (const auto& [key, place] : keys)
        paintKeyCap(cr, key, boxAround(at + place * pitch, keySide, keySide));
    // The key is left empty because describe reads only the action and the hint.
    describe(cr, {"", "FLY", "In any direction"}, at + Vec2{68, 4});
}

/// Frame 0 is the left pane, frame 1 the right one.
void paintControlsPane(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    if (frame == 0) {
        paintControls(cr, "MOVE AND FIGHT", basics, teal);
        // The middle comes to (-69, -62), so the keys end near -30, above the first row's line at
        // -10.
        paintFlightKeys(cr, {pane.left + 69, pane.top + 88});
    } else {
        paintControls(cr, "USE YOUR KI", kiMoves, gold);
    }
}

void paintPause(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintDistantArena(cr, 2, 0.6);
    paintRays(cr, {320, 400}, 420, faded(teal, 0.16));
    paintHalftone(cr, {320, 480}, 260, faded(teal, 0.16));
    paintExtra(cr, {hero(), {318, 394}, -2.2, teal, 0, "AirIdle"});
    writeInked(cr, "PAUSED", {320, 140}, display(50), white, lighter(teal, 0.4));
}

}  // namespace

void addPauseArt(Gallery& gallery) {
    gallery["sPauseBackdrop"] = backdropArtwork(paintPause);
    gallery["sControlsPane"] = artwork(paintControlsPane);
}

}  // namespace skyclash::art
