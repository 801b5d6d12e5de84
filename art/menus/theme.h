// The look that all menus share: their colours, their leaning plates and their lettering.
#pragma once

#include <string_view>

#include "art/gallery.h"
#include "art/paint/paint.h"

namespace skyclash::art::menu {

inline constexpr Colour night = rgb(0x0f0a20);
inline constexpr Colour dusk = rgb(0x241b47);
inline constexpr Colour haze = rgb(0x6a5ca6);
inline constexpr Colour lilac = rgb(0xbdb2ea);
inline constexpr Colour cream = rgb(0xfff6e0);
inline constexpr Colour gold = rgb(0xffcb45);
inline constexpr Colour amber = rgb(0xff8a2b);
inline constexpr Colour teal = rgb(0x35e6d4);     ///< Player one.
inline constexpr Colour crimson = rgb(0xff4270);  ///< The opponent.

/// Plates and letters all lean forward by this much.
inline constexpr double lean = 0.22;

struct Finish {
    Colour top;
    Colour bottom;
    Colour rim;
};
inline constexpr Finish darkFinish{rgb(0x352a66), rgb(0x1a1336), rgb(0x8474cc)};
inline constexpr Finish sunkenFinish{rgb(0x0c081b), rgb(0x171030), rgb(0x3b3070)};
inline constexpr Finish goldFinish{rgb(0xffe070), amber, cream};
inline constexpr Finish tealFinish{rgb(0x18b3ae), rgb(0x0b5670), rgb(0x9cfff0)};
inline constexpr Finish crimsonFinish{rgb(0xe8336a), rgb(0x7d1445), rgb(0xffa9bd)};

/// A sprite of the menus. Two texels a pixel stay sharp in the default window and in a full HD one.
Artwork artwork(Painter paint);

Box inset(const Box& box, double by);
Box boxAround(Vec2 centre, double width, double height);
Brush downward(const Box& box, Colour top, Colour bottom);

/// Adds `box`, leaning forward about its middle, to the path.
void slab(cairo_t* cr, const Box& box);
/// Adds `box`, with its top left and bottom right corners cut off, to the path.
void chamfered(cairo_t* cr, const Box& box, double cut);

/// An inked slab with a rim, a gloss and a hard shadow.
void paintPlate(cairo_t* cr, const Box& box, const Finish& finish);
/// A large dark pane for text and controls to stand on.
void paintPane(cairo_t* cr, const Box& box, Colour accent);

/// Heavy leaning capitals.
TextStyle display(double size, Align align = Align::Centre);
/// Small upright capitals, widely spaced.
TextStyle caption(double size, Align align = Align::Centre);

void write(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style, Colour colour);
/// Outlined, on a hard shadow, and shading from `top` to `bottom`.
void writeInked(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style, Colour top = white,
                Colour bottom = cream);
/// A screen's name between two rules, under a line of small print.
void paintHeading(cairo_t* cr, std::string_view over, std::string_view name, Colour accent);

/// Points right; a negative `size` points left.
void chevron(cairo_t* cr, Vec2 centre, double size);
void paintPadlock(cairo_t* cr, Vec2 centre, double size, Colour colour);
void paintKeyCap(cairo_t* cr, std::string_view key, const Box& box);

}  // namespace skyclash::art::menu
