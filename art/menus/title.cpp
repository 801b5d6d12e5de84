// The title screen's picture: the challenger and the free fighters face the four bosses across the menu.
#include <cmath>

#include "art/menus/backdrop.h"
#include "art/menus/screens.h"
#include "art/scenery/scenery.h"

namespace skyclash::art {
namespace {

using namespace menu;

constexpr Vec2 behindLogo{320, 98};

/// Dyes the sky teal on player one's side and crimson on the bosses', keeping its light and shade.
void dyeSides(cairo_t* cr) {
    const Saved saved(cr);
    const Brush dye = Brush::linear({menuView.left, 0}, {menuView.right, 0},
                                    {{0, rgb(0x0078b4)},
                                     {0.2, rgb(0x1060d0, 0.8)},
                                     {0.42, rgb(0x5030d0, 0)},
                                     {0.6, rgb(0xc01060, 0)},
                                     {1, rgb(0xc8083c, 0.9)}});
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
    rectangle(cr, menuView);
    fill(cr, dye);
}

void paintSky(cairo_t* cr) {
    paintLandscape(cr, 0, inset(menuView, -2), {.y = 500, .height = 480});
    dyeSides(cr);
    paintVignette(cr, 0.85);
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    paintRays(cr, behindLogo, 540, faded(amber, 0.34));
    glow(cr, behindLogo, {330, 190}, faded(amber, 0.4));
    paintHalftone(cr, {menuView.left, 380}, 330, faded(teal, 0.2));
    paintHalftone(cr, {menuView.right, 380}, 330, faded(crimson, 0.25));
}

/// The streaks that a fighter leaves on the way in from the edge of the picture.
void paintSlipstream(cairo_t* cr, const Extra& extra) {
    Dice dice(static_cast<int>(extra.at.y));
    const Saved saved(cr, extra.at, 0, {extra.scale, std::abs(extra.scale)});
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int streak = 0; streak < 9; ++streak) {
        const Vec2 from{dice.between(-6, 8), dice.spread(20)};
        const Vec2 to = from + Vec2{dice.between(50, 90), 0};
        ribbon(cr, {from, midpoint(from, to), to}, {0, dice.between(0.4, 1.4), 0});
        fill(cr, faded(extra.light, 0.5));
    }
}

void paintCast(cairo_t* cr) {
    // Back to front.
    const std::vector<Extra> onTheWing{
        {{"Sting"}, {14, 60}, -1.8, teal, 0.12, "Left"},
        {{"Rogue"}, {-38, 156}, -2.1, teal, 0.06, "Left"},
        {{"Telay"}, {150, 232}, -1.75, teal, 0.12, "AirIdle"},
        {{"Boss2Form1"}, {656, 74}, 1.6, crimson, 0.12, "Left"},
        {{"Boss1"}, {688, 180}, 2.0, crimson, 0.06, "Left"},
        {{"Quenthar"}, {486, 238}, 1.75, crimson, 0.12, "AirIdle"},
    };
    for (const Extra& extra : onTheWing) {
        if (extra.pose == "Left") paintSlipstream(cr, extra);
        paintExtra(cr, extra);
    }
    paintExtra(cr, {hero(), {46, 422}, -5.7, teal});
    paintExtra(cr, {{"FinalBoss1"}, {604, 434}, 5.2, crimson});
}

void paintTitle(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    const Box foot{menuView.left, 410, menuView.right, menuView.bottom};
    paintSky(cr);
    paintCast(cr);
    rectangle(cr, foot);
    fill(cr, downward(foot, faded(night, 0), faded(night, 0.75)));
}

}  // namespace

void addTitleArt(Gallery& gallery) {
    gallery["sTitleBackdrop"] = backdropArtwork(paintTitle, 2);
}

}  // namespace skyclash::art
