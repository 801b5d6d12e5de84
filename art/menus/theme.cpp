// The plates, panes, lettering and small signs that the menus are made of.
#include "art/menus/theme.h"

#include <cmath>
#include <utility>

namespace skyclash::art::menu {

// Builds the menus' shapes and paints finished pieces from them. slab, chamfered and chevron only
// add to the current path, which lets a caller gather several before one fill or stroke; the
// functions that paint use the path up. A shape still waiting on the path would therefore be
// painted along with the next piece.
Artwork artwork(Painter paint) {
    return {.paint = std::move(paint), .density = 2};
}

Box inset(const Box& box, double by) {
    return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

Box boxAround(Vec2 centre, double width, double height) {
    return Box::centred(width, height).moved(centre);
}

// Only the top and bottom of the box count, so its width may be zero.
Brush downward(const Box& box, Colour top, Colour bottom) {
    return Brush::linear({0, box.top}, {0, box.bottom}, {{0, top}, {1, bottom}});
}

// Only at middle height do the sides keep to the box: at 32 high the top moves 3.52 to the right
// and the bottom as far to the left.
void slab(cairo_t* cr, const Box& box) {
    const double shift = box.height() * lean / 2;
    polygon(cr, {{box.left + shift, box.top},
                 {box.right + shift, box.top},
                 {box.right - shift, box.bottom},
                 {box.left - shift, box.bottom}});
}

void chamfered(cairo_t* cr, const Box& box, double cut) {
    polygon(cr, {{box.left + cut, box.top},
                 {box.right, box.top},
                 {box.right, box.bottom - cut},
                 {box.right - cut, box.bottom},
                 {box.left, box.bottom},
                 {box.left, box.top + cut}});
}

void paintPlate(cairo_t* cr, const Box& box, const Finish& finish) {
    // Makes room for the 1.5 of ink that fillOutlined puts outside the face.
    const Box face = inset(box, 1.5);
    slab(cr, box.moved({2, 3}));
    fill(cr, faded(night, 0.55));
    slab(cr, face);
    fillOutlined(cr, downward(face, finish.top, finish.bottom), 1.5, night);

    const Saved saved(cr);
    slab(cr, face);
    cairo_clip(cr);
    // Reaches 20 past both ends because the lean carries the face's top beyond its box; the clip
    // trims the rest. That is enough for faces up to about 181 high.
    rectangle(cr, {face.left - 20, face.top, face.right + 20, face.centre().y});
    fill(cr, faded(finish.rim, 0.1));
    slab(cr, face);
    // The clip hides the outer half, leaving 1.1 of rim inside the ink.
    stroke(cr, downward(face, finish.rim, faded(finish.rim, 0.35)), 2.2);
}

void paintPane(cairo_t* cr, const Box& box, Colour accent) {
    constexpr double cut = 18;
    chamfered(cr, box.moved({3, 5}), cut);
    fill(cr, faded(night, 0.4));
    chamfered(cr, box, cut);
    fill(cr, downward(box, faded(dusk, 0.94), faded(night, 0.94)));
    chamfered(cr, box, cut);
    stroke(cr, haze, 1.2);
    // Both corner marks gather in one path, and a single stroke paints them over the thin haze
    // edge.
    polyline(cr, {{box.left, box.top + 46},
                  {box.left, box.top + cut},
                  {box.left + cut, box.top},
                  {box.left + 70, box.top}});
    polyline(cr, {{box.right, box.bottom - 46},
                  {box.right, box.bottom - cut},
                  {box.right - cut, box.bottom},
                  {box.right - 70, box.bottom}});
    stroke(cr, accent, 3);
}

TextStyle display(double size, Align align) {
    return {Typeface::SpartanBlack, size, align, size * 0.04, lean};
}

TextStyle caption(double size, Align align) {
    return {Typeface::PlayBold, size, align, size * 0.14};
}

void write(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style, Colour colour) {
    lettering(cr, text, at, style);
    fill(cr, colour);
}

void writeInked(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style, Colour top,
                Colour bottom) {
    // At size 54 this gives 3.3, and the shadow below moves by 1.62 across and 3.78 down.
    const double outline = 0.6 + style.size * 0.05;
    lettering(cr, text, at + Vec2{0.03, 0.07} * style.size, style);
    fillOutlined(cr, night, outline, night);
    lettering(cr, text, at, style);
    fillOutlined(cr, downward(boxAround(at, 0, style.size * 0.7), top, bottom), outline, night);
}

void paintHeading(cairo_t* cr, std::string_view over, std::string_view name, Colour accent) {
    constexpr Vec2 at{0, 6};
    const TextStyle style = display(34);
    const double clear = letteringWidth(name, style) / 2 + 18;
    for (const double side : {-1, 1}) {
        const Vec2 from{side * clear, at.y};
        const Vec2 to{side * (clear + 190), at.y};
        for (const double step : {0, 10}) slab(cr, boxAround(from + Vec2{side * step, 0}, 5, 16));
        fill(cr, accent);
        polygon(cr, {from + Vec2{side * 20, -2}, to, from + Vec2{side * 20, 2}});
        // Fades outward from the name on either side, since `from` and `to` are mirrored together.
        fill(cr, Brush::linear(from, to, {{0, accent}, {1, faded(accent, 0.2)}}));
    }
    writeInked(cr, over, at + Vec2{0, -25}, caption(11), lighter(accent, 0.3), accent);
    writeInked(cr, name, at, style, white, lighter(accent, 0.55));
}

void chevron(cairo_t* cr, Vec2 centre, double size) {
    // The sign of `size` flips only the width. It must not be zero, as Cairo takes no transform
    // without an inverse.
    const Saved saved(cr, centre, 0, {size, std::abs(size)});
    polygon(cr, {{-0.75, -1}, {-0.05, -1}, {0.75, 0}, {-0.05, 1}, {-0.75, 1}, {0.05, 0}});
}

void paintPadlock(cairo_t* cr, Vec2 centre, double size, Colour colour) {
    const Saved saved(cr, centre, 0, {size, size});
    roundedBox(cr, {-0.5, -1, 0.5, 0.4}, 0.5);
    stroke(cr, colour, 0.26);
    roundedBox(cr, {-0.85, -0.2, 0.85, 1.05}, 0.2);
    fill(cr, colour);
    circle(cr, {0, 0.3}, 0.2);
    fill(cr, night);
    rectangle(cr, {-0.08, 0.3, 0.08, 0.75});
    fill(cr, night);
}

void paintKeyCap(cairo_t* cr, std::string_view key, const Box& box) {
    // The top face stops this far short of the box, so a 20 high key shows a lip of 2.6 below it.
    const double depth = box.height() * 0.13;
    const Box top{box.left, box.top, box.right, box.bottom - depth};
    roundedBox(cr, box, depth * 1.4);
    fillOutlined(cr, haze, 1, night);
    roundedBox(cr, top, depth * 1.4);
    fill(cr, downward(top, white, lilac));
    write(cr, key, top.centre(), {Typeface::PlayBold, box.height() * 0.62}, night);
}

}  // namespace skyclash::art::menu
