// The emblems of the nine specials: each move's shape and colour on a small round badge.
#include <array>
#include <span>

#include "art/menus/screens.h"
#include "art/menus/theme.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints a round badge for each special move, one frame to a move. The two tables pair a painter
// with a colour, and badges() turns a table into an artwork that clips to the disc, tilts the
// drawing and calls the painter for the frame. The painters share a few pieces: paintShaft lays a
// beam in from the left, and paintOrb sets a glowing ball on it. Beams are drawn level, because
// the tilt is added outside the painters.
constexpr double badgeRadius = 16;
// paintShaft ends its beam here. The sun and the torrent place their orbs by numbers of their own,
// so they would not follow a change.
constexpr Vec2 head{5, 0};

// White fills the inner 55% and runs out to the full colour at the rim, so an orb of radius 7 is
// pure white to 3.85.
void paintOrb(cairo_t* cr, Vec2 at, double radius, Colour colour) {
    glow(cr, at, radius * 2, colour);
    circle(cr, at, radius);
    fill(cr, Brush::radial(at, radius, {{0.55, white}, {0.8, lighter(colour, 0.5)}, {1, colour}}));
}

void paintShaft(cairo_t* cr, double y, double width, Colour colour) {
    // The broad coloured line comes first and the white core over it: a width of 11 gets a core of
    // 4.4. The line starts at -20, outside the badge's radius of 16, so the clip hides its blunt
    // end.
    for (const auto& [tone, share] : {std::pair{colour, 1.0}, {white, 0.4}}) {
        polyline(cr, {{-20, y}, {head.x, y}});
        stroke(cr, tone, width * share);
    }
}

void wave(cairo_t* cr, Colour colour) {
    paintShaft(cr, 0, 7, colour);
    paintOrb(cr, head, 7, colour);
}

void ringedWave(cairo_t* cr, Colour colour) {
    paintShaft(cr, 0, 11, colour);
    for (const double x : {-11, -6}) ellipse(cr, {x, 0}, {2, 10});
    stroke(cr, lighter(colour, 0.6), 1.2);
    paintOrb(cr, head, 8.5, colour);
}

void fist(cairo_t* cr, Colour colour) {
    paintShaft(cr, 0, 9, colour);
    glow(cr, head, 15, colour);
    // Each finger is 3.6 high and starts where the last one ended: -7 to -3.4, then to 0.2, then
    // to 3.8. The box added below carries on from 3.8 to 7.4.
    for (const double y : {-6.0, -2.4, 1.2}) {
        roundedBox(cr, {0, y - 1, 11, y + 2.6}, 1.8);
        fillOutlined(cr, white, 0.7, shadowOf(colour));
    }
    roundedBox(cr, {-3, -7, 5, 7}, 3);
    roundedBox(cr, {0, 3.8, 9.5, 7.4}, 1.8);
    fillOutlined(cr, white, 0.7, shadowOf(colour));
}

void sun(cairo_t* cr, Colour colour) {
    paintShaft(cr, 0, 5, colour);
    star(cr, {2, 0}, 12, 13, 7);
    fill(cr, colour);
    // The orb's 6.5 stays just inside the star's inner radius of 7, so the rays keep a coloured
    // root.
    paintOrb(cr, {2, 0}, 6.5, colour);
}

void blast(cairo_t* cr, Colour colour) {
    glow(cr, {}, 20, colour);
    star(cr, {}, 8, 15, 7);
    fill(cr, colour);
    star(cr, {}, 8, 10, 4.5);
    fill(cr, white);
}

void sphere(cairo_t* cr, Colour colour) {
    paintOrb(cr, {}, 10, colour);
    ellipse(cr, {}, {14, 4.5}, -10);
    stroke(cr, lighter(colour, 0.3), 1.3);
}

void comet(cairo_t* cr, Colour colour) {
    // The two thin trails go first, so that the main beam and the star lie over them.
    paintShaft(cr, -5, 2.2, colour);
    paintShaft(cr, 5, 2.2, colour);
    paintShaft(cr, 0, 4, colour);
    glow(cr, head, 14, colour);
    star(cr, head, 5, 9.5, 4.4);
    fillOutlined(cr, white, 1, colour);
}

void darkStar(cairo_t* cr, Colour colour) {
    glow(cr, {}, 20, colour);
    // Flattens both stars and their outline to four fifths of their height; the glow, painted
    // before, stays round.
    const Saved stretched(cr, {}, 0, {1, 0.8});
    star(cr, {}, 4, 15, 7.5);
    fillOutlined(cr, night, 1.5, lighter(colour, 0.5));
    star(cr, {}, 4, 6, 1.6);
    fill(cr, white);
}

void torrent(cairo_t* cr, Colour colour) {
    paintShaft(cr, 0, 16, colour);
    paintOrb(cr, {3, 0}, 10, colour);
    star(cr, {3, 0}, 4, 17, 3.5);
    fill(cr, white);
}

struct Emblem {
    void (*paint)(cairo_t*, Colour);
    Colour colour;
};
// The position in the table is the frame number, so the order must match the sprite's frames; the
// same goes for the second table.
constexpr std::array<Emblem, 5> firstSpecials{{
    {wave, rgb(0x35e6d4)},
    {fist, rgb(0xff9a3c)},
    {sun, rgb(0xffd84a)},
    {ringedWave, rgb(0xff4558)},
    {blast, rgb(0xff2cb8)},
}};
constexpr std::array<Emblem, 4> secondSpecials{{
    {sphere, rgb(0x8fd4ff)},
    {comet, rgb(0x4f9bff)},
    {darkStar, rgb(0xb866ff)},
    {torrent, rgb(0xffd84a)},
}};

Artwork badges(std::span<const Emblem> emblems) {
    // The span is copied but not the emblems behind it, so it must be given a table that lasts as
    // long as the artwork, as the constants above do.
    return artwork([emblems](cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
        const Emblem& emblem = emblems[frame];
        {
            // The inner scope ends the tilt and the clip before the rim is drawn; otherwise the
            // clip would cut away the rim's outer half.
            const Saved rising(cr, {}, 30);
            circle(cr, {}, badgeRadius);
            cairo_clip_preserve(cr);
            fill(cr, mix(night, emblem.colour, 0.16));
            emblem.paint(cr, emblem.colour);
        }
        circle(cr, {}, badgeRadius);
        stroke(cr, emblem.colour, 1.5);
    });
}

}  // namespace

void addEmblemArt(Gallery& gallery) {
    gallery["sSpecial1Emblem"] = badges(firstSpecials);
    gallery["sSpecial2Emblem"] = badges(secondSpecials);
}

}  // namespace skyclash::art
