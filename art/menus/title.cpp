// The title screen's picture: the challenger and the free fighters face the four bosses across the menu.
#include "art/menus/backdrop.h"
#include "art/menus/screens.h"
#include "art/scenery/scenery.h"

namespace skyclash::art {
namespace {

using namespace menu;

constexpr Vec2 behindLogo{320, 98};

void paintSky(cairo_t* cr) {
    paintLandscape(cr, 0, inset(menuView, -2), {.y = 540, .height = 520});
    rectangle(cr, menuView);
    fill(cr, Brush::linear({menuView.left, 0}, {menuView.right, 0},
                           {{0, rgb(0x06506e, 0.8)},
                            {0.38, faded(deepViolet, 0.15)},
                            {0.62, faded(deepViolet, 0.15)},
                            {1, rgb(0x5c0a35, 0.8)}}));
    paintRays(cr, behindLogo, 620, faded(cream, 0.26));
    glow(cr, behindLogo, {340, 190}, faded(gold, 0.3));
    paintHalftone(cr, {menuView.left, 300}, 330, faded(teal, 0.22));
    paintHalftone(cr, {menuView.right, 300}, 330, faded(crimson, 0.25));
}

void paintCast(cairo_t* cr) {
    // Back to front.
    const std::vector<Extra> cast{
        {{"Sting"}, {-28, 108}, -2.5, teal, 0.3},        {{"Telay"}, {140, 262}, -2.5, teal, 0.3},
        {{"Rogue"}, {-62, 290}, -3.0, teal, 0.2},        {hero(), {62, 358}, -4.9, teal},
        {{"Boss2Form1"}, {660, 112}, 2.5, crimson, 0.3}, {{"Quenthar"}, {498, 266}, 2.5, crimson, 0.3},
        {{"Boss1"}, {700, 290}, 3.0, crimson, 0.2},      {{"FinalBoss1"}, {582, 362}, 4.6, crimson},
    };
    for (const Extra& extra : cast) paintExtra(cr, extra);
}

void paintTitle(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintSky(cr);
    glow(cr, {320, 330}, {200, 220}, faded(night, 0.6));
    paintCast(cr);
    const Box foot{menuView.left, 390, menuView.right, menuView.bottom};
    rectangle(cr, foot);
    fill(cr, downward(foot, faded(night, 0), faded(night, 0.85)));
    paintVignette(cr, 0.4);
}

}  // namespace

void addTitleArt(Gallery& gallery) {
    gallery["sTitleBackdrop"] = backdropArtwork(paintTitle, 2);
}

}  // namespace skyclash::art
