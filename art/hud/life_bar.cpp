// The frame around a fighter's bars. It is laid out in the GUI layer's pixels for player one, and the game
// mirrors it for the opponent, so it carries no lettering.
#include "art/effects/flourish.h"
#include "art/hud/hud.h"

namespace skyclash::art::hud {
namespace {

// Where the game draws the frame, and how large.
constexpr Vec2 drawnAt{1, 13};
constexpr double drawnScale = 0.72;

// The two sides' bars differ by a pixel or two. The windows show only what both of them cover.
constexpr Box lifeWindow{22, 12, 130.9, 16.9};
constexpr double bothLivesBeginAt = 24.4;
constexpr Box kiWindow{25.2, 7.2, 62.8, 10.8};
constexpr double kiTipRun = 1.6;
constexpr Vec2 crest{13, 13.2};

constexpr Colour paleGold = rgb(0xffeeb0);
constexpr Colour gold = rgb(0xe8ac3c);
constexpr Colour bronze = rgb(0x9a5c24);
constexpr Colour steel = rgb(0x3c3468);
constexpr Colour night = rgb(0x1a1438);

Brush gilding(double top, double bottom) {
    return Brush::linear({0, top}, {0, bottom}, {{0, paleGold}, {0.5, gold}, {1, bronze}});
}

/// Fills a shape and gives it a gilt edge inside an ink one.
void paintGilded(cairo_t* cr, const Points& outline, const Brush& face, const Brush& edge) {
    polygon(cr, outline);
    stroke(cr, ink, 2);
    polygon(cr, outline);
    fill(cr, face);
    polygon(cr, outline);
    stroke(cr, edge, 0.7);
}

/// The power is written in black, from x 20 on the left and up to x 80 once the frame is mirrored.
void paintPowerPlate(cairo_t* cr) {
    paintGilded(cr, {{15, 17}, {52, 17}, {48, 22}, {44, 26}, {15, 26}}, night, bronze);
    for (int notch = 0; notch < 5; ++notch) {
        const double x = 27 + 3.6 * notch;
        polygon(cr, {{x + 1.6, 20.6}, {x + 3.4, 20.6}, {x + 1.8, 23}, {x, 23}});
    }
    fill(cr, gold);
    paintGilded(cr, {{11, 20}, {20, 24.6}, {87, 24.6}, {81.5, 33.6}, {17.5, 33.6}, {11, 27}},
                Brush::linear({0, 24}, {0, 34}, {{0, rgb(0xfffcf0)}, {1, rgb(0xe8d8b8)}}), gilding(22, 38));
}

void paintHousing(cairo_t* cr) {
    paintGilded(cr, {{16, 5.6}, {65.6, 5.6}, {69.5, 9.9}, {139.5, 9.9}, {133, 18.7}, {16, 18.7}},
                Brush::linear({0, 5}, {0, 19}, {{0, steel}, {1, night}}), gilding(4, 24));
    polygon(cr, {{133.6, 11.8}, {135.8, 11.8}, {132.2, 16.9}, {131.8, 16.9}, {131.8, 14.4}});
    fill(cr, gold);
}

void cutWindows(cairo_t* cr) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    const Box& ki = kiWindow;
    polygon(cr, {{ki.left, ki.top},
                 {ki.right - kiTipRun, ki.top},
                 {ki.right, ki.top + kiTipRun},
                 {ki.right, ki.bottom},
                 {ki.left, ki.bottom}});
    const Box& life = lifeWindow;
    polygon(cr, {{life.left, life.top},
                 {life.right, life.top},
                 {life.right, life.bottom - 1.8},
                 {life.right - 1.4, life.bottom},
                 {life.left, life.bottom}});
    fill(cr, black);
}

/// Turns the flat bar behind a window into a glass tube with a scale on it.
void paintGlass(cairo_t* cr, const Box& window, int divisions) {
    rectangle(cr, window);
    fill(cr, Brush::linear({0, window.top}, {0, window.bottom},
                           {{0, faded(white, 0.12)},
                            {0.14, faded(white, 0.42)},
                            {0.4, faded(white, 0.1)},
                            {0.42, faded(deepViolet, 0)},
                            {1, faded(deepViolet, 0.42)}}));
    for (int division = 1; division < divisions; ++division) {
        const double x = mix(window.left, window.right, 1.0 * division / divisions);
        polyline(cr, {{x + 0.7, window.top}, {x - 0.7, window.bottom}});
    }
    stroke(cr, faded(night, 0.35), 0.3);
}

/// Notches on the ki bar, in the colours of their keys, where the two specials come within reach.
void paintCostMarks(cairo_t* cr) {
    for (const auto& [cost, colour] : {Stop{0.4, specialColour}, Stop{0.7, superColour}}) {
        const double x = mix(kiWindow.left, kiWindow.right, cost);
        polygon(cr, {{x - 1.2, 5.6}, {x + 1.2, 5.6}, {x, 8.2}});
        fillOutlined(cr, colour, 0.35);
    }
}

/// A medallion with a clash in it.
void paintCrest(cairo_t* cr) {
    const Saved saved(cr, crest, 0, {0.9, 0.9});
    star(cr, {}, 8, 11.6, 8.6);
    fillOutlined(cr, gilding(-10, 12), 0.65);
    circle(cr, {}, 8.3);
    fillOutlined(cr, gilding(-9, 9), 0.4);
    circle(cr, {}, 6.9);
    fillOutlined(cr, Brush::radial({}, 7, {{0, rgb(0x48c8ff)}, {0.55, rgb(0x3448c8)}, {1, night}}), 0.35);
    {
        const Saved diagonal(cr, {}, 45);
        effects::glint(cr, {}, {4.4, 4.4});
        fill(cr, paleGold);
    }
    effects::glint(cr, {}, {6.6, 6.6});
    fill(cr, white);
}

void paintLifeBar(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    const Saved inLayerPixels(cr, drawnAt * (-1 / drawnScale), 0, {1 / drawnScale, 1 / drawnScale});
    paintPowerPlate(cr);
    paintHousing(cr);
    cutWindows(cr);
    // Only player one's bar reaches this far. Smoked glass shows its last sliver, and hides the other's gap.
    rectangle(cr, {lifeWindow.left, lifeWindow.top, bothLivesBeginAt, lifeWindow.bottom});
    fill(cr, faded(night, 0.6));
    paintGlass(cr, lifeWindow, 10);
    paintGlass(cr, kiWindow, 1);
    paintCostMarks(cr);
    paintCrest(cr);
}

}  // namespace

void addLifeBarArt(Gallery& gallery) {
    gallery["sLifeBar1"] = {paintLifeBar, density * drawnScale};
}

}  // namespace skyclash::art::hud
