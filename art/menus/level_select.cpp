// The frame round a level's preview, its reward tag, and the marks of the level track.
#include <array>

#include "art/menus/screens.h"
#include "art/menus/theme.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the frame round a level's preview, with its tag, and the marks and cursor of the level
// track. The frame is a card with a hole the size of the preview, so what lies behind the sprite
// shows through. Frame numbers carry the state: lit or not for the frame, and locked, newest or
// cleared for the marks, which take their fill from markColours.
constexpr Box preview = Box::centred(420, 236);
// Shared by the glow, the card and its edges, which have to follow the same outline.
constexpr double cornerCut = 12;

/// Locked, newest and cleared.
constexpr std::array markColours{dusk, gold, teal};

void paintCard(cairo_t* cr, const Box& card, Colour edge) {
    // Under the even-odd rule the rectangle inside the card becomes a hole. It is cut 0.5 smaller
    // than the preview, so the card overlaps the picture and leaves no seam.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    chamfered(cr, card, cornerCut);
    rectangle(cr, inset(preview, 0.5));
    fill(cr, downward(card, darkFinish.top, darkFinish.bottom));
    // The rule belongs to the context and would otherwise carry over to every later fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    rectangle(cr, preview);
    stroke(cr, night, 2);
    chamfered(cr, card, cornerCut);
    // The dark line is 5 wide and the coloured one over it 2, which leaves 1.5 of dark on either
    // side.
    stroke(cr, night, 5);
    chamfered(cr, card, cornerCut);
    stroke(cr, edge, 2);
}

/// Frame 1 is the panel under the mouse.
void paintFrame(cairo_t* cr, const SpriteInfo& sprite, int frame) {
    const bool lit = frame == 1;
    const Box card = sprite.mask.extent;
    const Box tag = boxAround({160, card.top + 15}, 92, 24);
    // The glow comes first, so that the card covers its inner part.
    blurred(cr, 9, [&] {
        chamfered(cr, card, cornerCut);
        stroke(cr, lit ? amber : faded(night, 0.7), 7);
    });
    paintCard(cr, card, lit ? gold : darkFinish.rim);
    paintPlate(cr, tag, lit ? Finish{white, gold, white} : goldFinish);
    write(cr, "FIGHT", tag.centre() + Vec2{-8, 0}, display(15), night);
    chevron(cr, tag.centre() + Vec2{30, 0}, 5.5);
    fill(cr, night);
}

void paintRewardTag(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintPlate(cr, Box::centred(290, 26), {rgb(0xa8521a), rgb(0x5e2415), gold});
    for (const double x : {-130, 130}) star(cr, {x, 0.5}, 5, 7.5, 3.3);
    fill(cr, gold);
}

void paintLevelMark(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    // Two points with equal inner and outer radii give four even corners, a plain square.
    star(cr, {}, 2, 10, 10);
    fillOutlined(cr, markColours.at(frame), 1.3, frame == 0 ? haze : night);
    // Only a cleared level gets the tick.
    if (frame != 2) return;
    polyline(cr, {{-3.2, 0}, {-1, 2.4}, {3.2, -2.4}});
    stroke(cr, night, 1.8);
}

void paintBossMark(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    polygon(cr, {{-8, 8}, {-10.5, -6}, {-4.5, -1}, {0, -9.5}, {4.5, -1}, {10.5, -6}, {8, 8}});
    // A locked boss is edged in crimson where a locked level has haze, so it stands out before it
    // is reached.
    fillOutlined(cr, markColours.at(frame), 1.3, frame == 0 ? crimson : night);
}

void paintCursor(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    haloed(cr, 5, gold, [&] {
        circle(cr, {}, 16);
        stroke(cr, cream, 2);
        // The pointer's base sits on the ring's top at -16.
        polygon(cr, {{-5.5, -16}, {5.5, -16}, {0, -23}});
        fill(cr, cream);
    });
}

}  // namespace

void addLevelArt(Gallery& gallery) {
    gallery["sLevelFrame"] = artwork(paintFrame);
    gallery["sRewardTag"] = artwork(paintRewardTag);
    gallery["sLevelMark"] = artwork(paintLevelMark);
    gallery["sBossMark"] = artwork(paintBossMark);
    gallery["sLevelCursor"] = artwork(paintCursor);
}

}  // namespace skyclash::art
