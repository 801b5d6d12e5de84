// The character select: teal for player one on the left, crimson for the opponent on the right.
#include <array>

#include "art/menus/backdrop.h"
#include "art/menus/screens.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the parts of the character select and enters them in the gallery under their sprite
// names. The painters that differ by side take the frame number as an index into one table, 0 for
// player one and 1 for the opponent, and multiply their offsets by its -1 or 1, so one set of
// measurements serves both halves. Other painters use the frame to choose a prompt or an arena, or
// ignore it. A frame beyond its table throws, because the lookups go through at().
struct Side {
    std::string_view tag;
    Colour colour;
    Finish finish;
    double outward;  ///< Toward its own edge of the screen.
};
constexpr std::array<Side, 2> sides{{{"1P", teal, tealFinish, -1}, {"CPU", crimson, crimsonFinish, 1}}};

// The order is the frame order of sArenaFrame: frame 2 is lettered AURORA GLACIER.
constexpr std::array<std::string_view, 6> arenaNames{"EMBER MESA", "MIST GORGE", "AURORA GLACIER",
                                                     "CALDERA",    "SKY RUINS",  "BROKEN MOON"};

constexpr double stageBottom = 226;
constexpr Box namePlate = Box::centred(300, 32);

/// One side's half of the upper screen, where its portrait stands.
void paintStage(cairo_t* cr, const Side& side) {
    const double middle = menuView.centre().x;
    // A whole view width from the middle lies half a width beyond the screen, so the outer side of
    // the shape falls out of sight.
    const double edge = middle + side.outward * menuView.width();
    // 226 * 0.22 / 2 is about 24.9. It doesn't depend on the side, so both halves meet along one
    // leaning seam.
    const double shift = stageBottom * lean / 2;
    const Vec2 portrait{middle + side.outward * 171, 120};
    const Saved saved(cr);
    polygon(cr, {{middle + shift, 0}, {edge, 0}, {edge, stageBottom}, {middle - shift, stageBottom}});
    // Keeps the path for the fill below, and holds the rays, dots and lettering to this half.
    cairo_clip_preserve(cr);
    fill(cr,
         Brush::radial(portrait, 330, {{0, side.finish.bottom}, {1, mix(side.finish.bottom, night, 0.7)}}));
    paintRays(cr, portrait, 380, faded(side.colour, 0.2));
    paintHalftone(cr, {middle + side.outward * 427, stageBottom}, 240, faded(side.colour, 0.25));
    write(cr, side.tag, {middle + side.outward * 404, 42},
          display(52, side.outward < 0 ? Align::Left : Align::Right), faded(side.colour, 0.4));
    // The clip cuts away the outer half of this line, so 2.5 of its 5 units show and each colour
    // stays on its own side of the seam.
    polyline(cr, {{edge, stageBottom}, {middle - shift, stageBottom}, {middle + shift, 0}});
    stroke(cr, side.colour, 5);
}

void paintBackdrop(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    const Box roster{menuView.left, 262, menuView.right, 338};
    paintDistantArena(cr, 5, 0.8);
    for (const Side& side : sides) paintStage(cr, side);
    rectangle(cr, roster);
    fill(cr, Brush::linear({roster.left, 0}, {roster.right, 0},
                           {{0, faded(night, 0)},
                            {0.2, faded(night, 0.8)},
                            {0.8, faded(night, 0.8)},
                            {1, faded(night, 0)}}));
}

void paintVersusMark(cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
    glow(cr, {}, 62, faded(gold, 0.7));
    star(cr, {}, 12, 52, 33);
    fillOutlined(cr, night, 2, gold);
    writeInked(cr, "V", {-14, -5}, display(54), white, gold);
    writeInked(cr, "S", {14, 4}, display(54), cream, amber);
}

void paintPortraitLight(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    glow(cr, {0, -8}, {155, 114}, faded(lighter(sides.at(frame).colour, 0.35), 0.75));
}

void paintNamePlate(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    const Side& side = sides.at(frame);
    // Spans 106 to 150 from the middle, flush with the outer end of the 300 wide plate.
    const Box tag = boxAround({side.outward * 128, 0}, 44, namePlate.height());
    paintPlate(cr, namePlate, {darkFinish.bottom, night, side.colour});
    paintPlate(cr, tag, side.finish);
    writeInked(cr, side.tag, tag.centre(), display(15));
}

/// Lies over the inner end of the name plate once the pick stands.
void paintPickedStamp(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    // The minus sign takes it to the inner end: 38 wide about 131, it covers 112 to 150, opposite
    // the tag.
    const Vec2 at{sides.at(frame).outward * -131, 0};
    paintPlate(cr, boxAround(at, 38, namePlate.height()), goldFinish);
    polyline(cr, {at + Vec2{-8, 0}, at + Vec2{-3, 6}, at + Vec2{8, -6}});
    stroke(cr, night, 4);
}

void paintPrompt(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    constexpr std::array<std::string_view, 3> prompts{"CHOOSE YOUR FIGHTER", "CHOOSE YOUR OPPONENT",
                                                      "PICK AN ARENA AND START"};
    constexpr std::array colours{teal, crimson, gold};
    const TextStyle style = display(17);
    const double clear = letteringWidth(prompts.at(frame), style) / 2 + 14;
    for (const double side : {-1, 1}) {
        // The path outlives the restored transform, so both chevrons gather in it and are painted
        // together after the loop.
        const Saved pointingDown(cr, {side * clear, 0}, -90);
        chevron(cr, {}, 6.5);
    }
    fillOutlined(cr, colours.at(frame), 1.2, night);
    writeInked(cr, prompts.at(frame), {}, style, white, lighter(colours.at(frame), 0.3));
}

/// Each side marks two corners of its own, so both show on one cell in a mirror match.
void paintCellCursor(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    const Side& side = sides.at(frame);
    const Vec2 corner{side.outward * 32, side.outward * 32};
    const Box tag = boxAround({side.outward * 17, side.outward * 27}, 32, 15);
    haloed(cr, 6, side.colour, [&] {
        roundedBox(cr, Box::centred(63, 63), 3);
        stroke(cr, side.colour, 2);
        // For player one this runs (-32, 32), (-32, -32), (32, -32), the left and top sides; the
        // opponent gets the right and bottom ones.
        polyline(cr, {{corner.x, -corner.y}, corner, {-corner.x, corner.y}});
        stroke(cr, lighter(side.colour, 0.3), 4);
    });
    paintPlate(cr, tag, side.finish);
    write(cr, side.tag, tag.centre(), display(10), white);
}

void paintArenaFrame(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    constexpr Box thumbnail = Box::centred(160, 80);
    const Box strip{thumbnail.left, 16, thumbnail.right, thumbnail.bottom};
    rectangle(cr, strip);
    fill(cr, downward(strip, faded(night, 0), faded(night, 0.95)));
    writeInked(cr, arenaNames.at(frame), {0, 30}, caption(10.5));
    // The wide dark line goes first, and the narrow one over its middle leaves 1.3 units of it on
    // either edge.
    for (const auto& [colour, width] : {std::pair{night, 4.0}, {darkFinish.rim, 1.4}}) {
        roundedBox(cr, thumbnail, 2);
        stroke(cr, colour, width);
    }
}

}  // namespace

void addSelectArt(Gallery& gallery) {
    gallery["sSelectBackdrop"] = backdropArtwork(paintBackdrop);
    gallery["sVersusMark"] = artwork(paintVersusMark);
    // The light has no sharp edges, so half a texel a pixel is enough for it.
    gallery["sPortraitLight"] = {.paint = paintPortraitLight, .density = 0.5};
    gallery["sNamePlate"] = artwork(paintNamePlate);
    gallery["sPickedStamp"] = artwork(paintPickedStamp);
    gallery["sSelectPrompt"] = artwork(paintPrompt);

    gallery["sCellCursor"] = artwork(paintCellCursor);
    gallery["sArenaFrame"] = artwork(paintArenaFrame);
}

}  // namespace skyclash::art
