// The logo and the window's icon. Both show what the game is about: two beams that meet in a burst.
#include "art/menus/logo.h"

#include "art/menus/screens.h"
#include "art/menus/theme.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the logo, the window's icon and a small spark. The logo and the icon are built in the
// same order: two coloured beams that meet at the origin, a burst that hides where they meet, then
// the letters on top. paintName stacks widening copies of the words from back to front, and
// paintWord colours the front faces last. Every layer of lettering uses logoStyle, so that the
// outlines match.
constexpr TextStyle logoStyle{Typeface::SpartanBlack, 88, Align::Left, -1, lean};
constexpr double logoTilt = 4;

// Corners alternate between long and short reaches, whose ranges do not overlap, so each spike
// stands clear of its notches. With 17 spikes there are 34 corners about 10.6 degrees apart; the
// jitter must stay small beside that step, or corners would change places and the outline would
// cross itself.
void paintBurst(cairo_t* cr, Vec2 radii, int spikes) {
    Dice dice(11);
    Points outline;
    for (int corner = 0; corner < 2 * spikes; ++corner) {
        const Vec2 out = heading(180.0 * corner / spikes + dice.spread(3));
        const double reach = corner % 2 == 0 ? dice.between(0.68, 1) : dice.between(0.34, 0.42);
        outline.push_back({out.x * radii.x * reach, out.y * radii.y * reach});
    }
    polygon(cr, outline);
    fillOutlined(cr, Brush::radial({}, radii.y, {{0.35, white}, {0.6, gold}, {1, amber}}), radii.y * 0.03,
                 night);
}

/// From a point at `tail` to its full `width` at the origin.
void paintBeam(cairo_t* cr, double tail, double width, Colour colour) {
    // The share is taken to each side of the axis: a width of 120 gives a coloured wedge 60 either
    // way and a white core of 26.4.
    const auto wedge = [&](double share) {
        polygon(cr, {{tail, 0}, {0, -width * share}, {0, width * share}});
    };
    wedge(0.5);
    fillOutlined(cr, colour, width * 0.06, night);
    wedge(0.22);
    fill(cr, white);
}

void paintWord(cairo_t* cr, std::string_view word, Vec2 at, const std::vector<Stop>& colours) {
    const double half = logoStyle.size * 0.35;
    // Undoes the clip on return; without it the second word would be cut to the shapes of the
    // first.
    const Saved saved(cr);
    lettering(cr, word, at, logoStyle);
    cairo_clip(cr);
    Brush(white).use(cr);
    cairo_paint(cr);
    // Set a little lower, the colour leaves a bright bevel along every upper edge.
    lettering(cr, word, at + Vec2{0.8, 1.8}, logoStyle);
    fill(cr, Brush::linear({0, -half}, {0, half}, colours));
}

void paintName(cairo_t* cr) {
    constexpr int depth = 9;
    const double skyWidth = letteringWidth("SKY", logoStyle);
    // Both widths together are halved, so that the pair is centred as one name.
    const Vec2 sky{-(skyWidth + letteringWidth("CLASH", logoStyle)) / 2, 0};
    // Drawn 3 closer than the measured width, to tighten the join between the words.
    const Vec2 clash = sky + Vec2{skyWidth - 3, 0};
    // Ten copies, each 0.4 right of and 1 below the last, merge into a solid block that ends 3.6
    // across and 9 down.
    const auto extrude = [&](Colour colour, double outline) {
        for (int step = 0; step <= depth; ++step) {
            const Vec2 back{step * 0.4, step * 1.0};
            lettering(cr, "SKY", sky + back, logoStyle);
            lettering(cr, "CLASH", clash + back, logoStyle);
            fillOutlined(cr, colour, outline, colour);
        }
    };
    // The order runs from wide to narrow: night at 6 over cream at 8 leaves a cream border 1 wide
    // round the whole name.
    extrude(cream, 8);
    extrude(night, 6);
    // Closes the gaps between the letters, where the burst would show in distracting scraps.
    slab(cr, {sky.x + 30, -26, -sky.x - 20, 34});
    fill(cr, night);
    extrude(rgb(0x4b2a8a), 0.5);
    lettering(cr, "SKY", sky, logoStyle);
    lettering(cr, "CLASH", clash, logoStyle);
    // paintWord covers the inner half of this line, so 2 of it remain round each letter.
    stroke(cr, night, 4);
    // The stops at 0.48 and 0.52 lie close together and make a sharp horizon across the letters.
    paintWord(cr, "SKY", sky, {{0, white}, {0.48, rgb(0xa9fff3)}, {0.52, teal}, {1, rgb(0x1c8fe0)}});
    paintWord(cr, "CLASH", clash, {{0, cream}, {0.48, gold}, {0.52, amber}, {1, rgb(0xf5326a)}});
}

void paintIcon(cairo_t* cr, const SpriteInfo& sprite, int /*frame*/) {
    const Box tile = inset(sprite.bounds, 3);
    roundedBox(cr, tile, 13);
    fillOutlined(cr, downward(tile, rgb(0x2b1c6b), rgb(0xb0447e)), 1.5, night);
    // Filling used up the path, so the tile is traced again for the clip, which keeps the long
    // beams inside the icon.
    roundedBox(cr, tile, 13);
    cairo_clip(cr);
    {
        const Saved tilted(cr, {}, 38);
        paintBeam(cr, -110, 24, teal);
        paintBeam(cr, 110, 24, crimson);
    }
    paintBurst(cr, {29, 29}, 10);
    writeInked(cr, "S", {-0.5, -1}, display(40), white, teal);
}

void paintSpark(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    glow(cr, {}, 7, faded(gold, 0.5));
    star(cr, {}, 4, 4, 1.1);
    fill(cr, cream);
}

}  // namespace

// The tilt holds for the whole logo. The name is then moved by (-2, -4), about half of its
// extrusion's 3.6 by 9, so that letters and depth together sit centred on the burst.
void menu::paintLogo(cairo_t* cr) {
    const Saved tilted(cr, {}, logoTilt);
    paintBeam(cr, -272, 120, teal);
    paintBeam(cr, 272, 120, crimson);
    paintBurst(cr, {150, 88}, 17);
    const Saved raised(cr, {-2, -4});
    paintName(cr);
}

void addLogoArt(Gallery& gallery) {
    gallery["sLogo"] =
        artwork([](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) { paintLogo(cr); });
    gallery["sWindowIcon"] = artwork(paintIcon);
    gallery["sSpark"] = artwork(paintSpark);
}

}  // namespace skyclash::art
