// How a fight's end frames its fighters: whole on screen, and clear of the life bars and the result banner.
#pragma once

#include "common/fighter.h"
#include "runtime/draw_list.h"

namespace skyclash::test {

/// The upright box around a sprite's picture as drawn: scaled, turned either way by its angle, and placed.
Box drawnBox(const SpriteDraw& draw);
/// The same around a part of the sprite's frame.
Box drawnBox(const SpriteDraw& draw, const Box& part);
/// Whether an opaque part of the picture as drawn overlaps the box.
bool hides(const SpriteDraw& draw, const Box& box);
bool covers(const Box& outer, const Box& inner);
/// A box of the room as the GUI layer has it, through the view on screen.
Box onGui(const Box& inRoom, const DrawList& list);

/// Where a fighter's box lies against the pictures of the GUI layer in a frame.
struct Framing {
    bool onScreen = true;
    bool underHud = false;     ///< The life-bar frames, which hold the bars and the power texts.
    bool underBanner = false;  ///< The result banner.
};
Framing framingOf(const Fighter& fighter, const DrawList& list);

}  // namespace skyclash::test
