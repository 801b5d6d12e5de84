// The judge of a fight's end, shared by the knock-out's test and the bench of many endings.
#include "tests/support/framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyclash::test {

// Works out where sprites land when drawn, and from that whether a fighter is whole on screen or
// hidden by the GUI. The fighter's box is first carried from room to GUI coordinates, then held
// against each sprite of the GUI layer in turn. Boxes must be in the same coordinates before they
// are compared.
Box drawnBox(const SpriteDraw& draw) {
    return drawnBox(draw, draw.sprite->bounds);
}

Box drawnBox(const SpriteDraw& draw, const Box& part) {
    const double turn = std::abs(draw.angle) * std::numbers::pi / 180;
    // Inside out, so that the first corner replaces all four sides.
    Box around{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const double x : {part.left, part.right}) {
        for (const double y : {part.top, part.bottom}) {
            const Vec2 corner{x * draw.scale.x, y * draw.scale.y};
            // Each corner is turned both ways, so the sign of the angle does not matter. At 90
            // degrees the corner (10, 2) goes to (-2, 10) and (2, -10), and a part of 20 by 4
            // about the origin gets a box of 4 by 20.
            for (const double way : {-1.0, 1.0}) {
                const double sine = way * std::sin(turn);
                const Vec2 turned{corner.x * std::cos(turn) - corner.y * sine,
                                  corner.x * sine + corner.y * std::cos(turn)};
                around = {std::min(around.left, draw.position.x + turned.x),
                          std::min(around.top, draw.position.y + turned.y),
                          std::max(around.right, draw.position.x + turned.x),
                          std::max(around.bottom, draw.position.y + turned.y)};
            }
        }
    }
    return around;
}

bool covers(const Box& outer, const Box& inner) {
    return atMost(outer.left, inner.left) && atMost(outer.top, inner.top) &&
           atLeast(outer.right, inner.right) && atLeast(outer.bottom, inner.bottom);
}

Box onGui(const Box& inRoom, const DrawList& list) {
    // With a view 200 wide from x 100 and a GUI 400 wide, the scale is 2 and room x 150 becomes
    // 100.
    const Vec2 scale{list.guiSize.x / list.view.width(), list.guiSize.y / list.view.height()};
    return {(inRoom.left - list.view.left) * scale.x, (inRoom.top - list.view.top) * scale.y,
            (inRoom.right - list.view.left) * scale.x, (inRoom.bottom - list.view.top) * scale.y};
}

bool hides(const SpriteDraw& draw, const Box& box) {
    const std::vector<Box>& opaque = draw.sprite->opaque;
    // A sprite that lists no opaque parts counts with its whole bounds.
    if (opaque.empty()) return drawnBox(draw).overlaps(box);
    return std::ranges::any_of(opaque, [&](const Box& part) { return drawnBox(draw, part).overlaps(box); });
}

Framing framingOf(const Fighter& fighter, const DrawList& list) {
    const Box box = onGui(fighter.box(), list);
    Framing framing{.onScreen = covers(Box::at(0, 0, list.guiSize.x, list.guiSize.y), box)};
    for (const DrawCommand& command : list.gui.commands()) {
        const auto* sprite = std::get_if<SpriteDraw>(&command);
        if (sprite == nullptr || !hides(*sprite, box)) continue;
        const std::string_view name = sprite->sprite->name;
        // Once set, a flag stays set whatever sprites follow.
        framing.underHud = framing.underHud || name == "sLifeBar1";
        framing.underBanner = framing.underBanner || name == "sWin" || name == "sLose";
    }
    return framing;
}

}  // namespace skyclash::test
