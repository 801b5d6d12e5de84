// The two screens that close something: the credits and a tournament's result.
#include "art/menus/backdrop.h"
#include "art/menus/logo.h"
#include "art/menus/screens.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the credits' backdrop and column, and the backdrop, heading and panel of a tournament's
// result. The result panel picks one of two trophies by its frame, and both are built on paintCup,
// so the crack in the poor one is laid out in that cup's own coordinates. Pictures are painted
// from back to front: scenery, light and dots first, then figures, cups and words.
void paintCredits(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintDistantArena(cr, 0, 0.3);
    paintRays(cr, {40, 320}, 360, faded(teal, 0.3));
    paintRays(cr, {620, 210}, 360, faded(crimson, 0.35));
    paintHalftone(cr, {menuView.right, 480}, 300, faded(crimson, 0.25));
    // The two fighters face each other, and each is lit in the colour of the rays behind it.
    paintExtra(cr, {hero(), {40, 330}, -3.4, teal, 0, "AirIdle"});
    paintExtra(cr, {{"Boss2Form1"}, {612, 226}, 2.8, crimson, 0, "AirIdle"});
    writeInked(cr, "CREDITS", {40, 146}, display(28), white, gold);
    // At half size the logo takes up about 270 by 90.
    const Saved small(cr, {40, 74}, 0, {0.5, 0.5});
    paintLogo(cr);
}

/// Opaque, because the roll fades out by being covered with it.
void paintColumn(cairo_t* cr, const SpriteInfo& sprite, int /*frame*/) {
    const Box column = sprite.bounds;
    // The negative inset spreads the fill 2 past the bounds, so no soft edge lets the text beneath
    // show at the border.
    rectangle(cr, inset(column, -2));
    fill(cr, downward(column, dusk, night));
    for (const auto& [x, colour] : {std::pair{column.left, teal}, {column.right, crimson}}) {
        polyline(cr, {{x, column.top - 2}, {x, column.bottom + 2}});
        stroke(cr, colour, 5);
    }
}

void paintResultBackdrop(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    paintDistantArena(cr, 3, 0.7);
    paintRays(cr, {320, 170}, 520, faded(amber, 0.25));
    for (const double x : {menuView.left, menuView.right})
        paintHalftone(cr, {x, 420}, 300, faded(gold, 0.15));
    paintLetterbox(cr);
}

void paintLaurel(cairo_t* cr, Colour colour) {
    for (const double side : {-1, 1}) {
        // Leaves are worked out for one side only; a horizontal scale of -1 gives the other.
        const Saved mirrored(cr, {}, 0, {side, 1});
        for (int leaf = 0; leaf < 8; ++leaf) {
            // Eight leaves run from -52 to 39 degrees in steps of 13.
            const double angle = -52 + leaf * 13;
            // The stems sit on an ellipse of 92 by 76, wider than it is high.
            const Vec2 stem{heading(angle).x * 92, heading(angle).y * 76};
            for (const double splay : {50, 118}) {
                // Leaves shorten along the branch, from 13 for the first to 10.2 for the last.
                // Each stem bears two, splayed by 50 and 118 degrees, the second in a darker tone.
                ellipse(cr, stem + heading(angle + splay) * 10, {13 - leaf * 0.4, 5}, angle + splay);
                fillOutlined(cr, splay < 90 ? colour : shadowOf(colour, 0.25), 1.4, night);
            }
        }
    }
}

void paintCup(cairo_t* cr, Colour metal, Colour shade) {
    // Two stops at one offset make a hard step instead of a blend. Across the 88 from -44 to 44,
    // the bright band runs from about -28 to -16 and the shade begins near 18.
    const Brush sheen = Brush::linear({-44, 0}, {44, 0},
                                      {{0, metal},
                                       {0.18, metal},
                                       {0.18, lighter(metal, 0.65)},
                                       {0.32, lighter(metal, 0.65)},
                                       {0.32, metal},
                                       {0.7, metal},
                                       {0.7, shade},
                                       {1, shade}});
    // The handles are open lines, so their outline is a wider dark stroke beneath: 11 under 6.5
    // leaves 2.25 on either side. They come first, so that the bowl covers their ends.
    for (const auto& [colour, width] : {std::pair{night, 11.0}, {metal, 6.5}}) {
        for (const double side : {-1, 1}) {
            spline(cr, {{side * 38, -44}, {side * 60, -44}, {side * 57, -18}, {side * 26, 2}});
        }
        stroke(cr, colour, width);
    }
    polygon(cr, {{-7, 10}, {7, 10}, {8, 38}, {26, 50}, {-26, 50}, {-8, 38}});
    fillOutlined(cr, sheen, 2.2, night);
    blob(cr, {{-42, -56}, {-42, -56}, {42, -56}, {42, -56}, {34, -8}, {0, 20}, {-34, -8}});
    fillOutlined(cr, sheen, 2.2, night);
    // The rim spans -63 to -54 and so hides the bowl's top edge at -56.
    roundedBox(cr, {-47, -63, 47, -54}, 3);
    fillOutlined(cr, lighter(metal, 0.3), 2.2, night);
    roundedBox(cr, {-36, 50, 36, 70}, 2);
    fillOutlined(cr, darkFinish.top, 2.2, night);
    rectangle(cr, {-18, 56, 18, 64});
    fill(cr, metal);
}

void paintTrophy(cairo_t* cr) {
    glow(cr, {}, {150, 88}, faded(gold, 0.7));
    // The laurel goes behind the cup, whose handles may overlap the leaves.
    paintLaurel(cr, rgb(0x7be8a2));
    paintCup(cr, gold, amber);
    star(cr, {0, -23}, 5, 19, 8.5);
    fillOutlined(cr, cream, 1.6, amber);
}

void paintCrackedCup(cairo_t* cr) {
    glow(cr, {}, {150, 88}, faded(crimson, 0.45));
    paintCup(cr, rgb(0x8d87ad), rgb(0x655a8c));
    // The crack starts at -63.5, just above the rim, so that it breaks the rim's outline too. It
    // is 20 wide there and narrows to a point at 4.
    polygon(
        cr,
        {{-4, -63.5}, {16, -63.5}, {5, -44}, {15, -30}, {0, -14}, {3, 4}, {-7, -16}, {6, -31}, {-6, -43}});
    fill(cr, night);
}

/// Frame 0 ends a run that was too short to pay, frame 1 one that paid.
void paintResult(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    const bool paid = frame == 1;
    {
        // Raised by 146, the cup's foot comes to -76, clear of the plate, whose top is at -56. The
        // scope ends the shift before the pane is painted.
        const Saved above(cr, {0, -146});
        (paid ? paintTrophy : paintCrackedCup)(cr);
    }
    paintPane(cr, {-200, -36, 200, 70}, paid ? gold : crimson);
    // The plate spans -56 to -18 and straddles the pane's top edge at -36, so it must come after
    // the pane.
    paintPlate(cr, boxAround({0, -37}, 250, 38), paid ? tealFinish : crimsonFinish);
}

}  // namespace

void addEndingArt(Gallery& gallery) {
    // The shrunken logo and the figures need more than the default density; the column below is a
    // gradient with two lines and makes do with 1.
    gallery["sCreditsBackdrop"] = backdropArtwork(paintCredits, 2);
    gallery["sCreditsColumn"] = backdropArtwork(paintColumn, 1);
    gallery["sResultBackdrop"] = backdropArtwork(paintResultBackdrop);
    gallery["sResultHeading"] = artwork([](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
        paintHeading(cr, "THE RUN IS OVER", "TOURNAMENT", gold);
    });
    gallery["sResultPanel"] = artwork(paintResult);
}

}  // namespace skyclash::art
