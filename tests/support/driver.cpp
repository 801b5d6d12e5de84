// The driver's input events, and its reading of the draw list.
#include "tests/support/driver.h"

#include <stdexcept>

namespace skyclash::test {
namespace {

// Visits the room's commands before the interface's, each in drawing order. The canvas is passed
// along because a text can only be read through the canvas that holds it.
template <typename Command>
void forEachDrawn(const DrawList& list, auto visit) {
    for (const Canvas* canvas : {&list.room, &list.gui}) {
        for (const DrawCommand& command : canvas->commands()) {
            if (const auto* wanted = std::get_if<Command>(&command)) visit(*canvas, *wanted);
        }
    }
}

}  // namespace

// Throws instead of returning null, so a test that expects a missing fighter stops with a list of
// those that are there.
Fighter& fighterOn(const Room& room, Side side) {
    if (Fighter* fighter = fighterIn(room, side)) return *fighter;
    std::string fighters;
    room.forEach([&](const Instance& each) {
        if (each.type.is(objPlayer1) || each.type.is(objPlayer2)) fighters.append(" ").append(each.type.name);
    });
    throw std::logic_error(std::string("no fighter stands on ") +
                           (side == Side::Player1 ? "player one's" : "the opponent's") + " side in room " +
                           std::to_string(room.number) +
                           "; its fighters are:" + (fighters.empty() ? " none" : fighters));
}

// The seed and the saved progress are set after the game is constructed but before its first
// frame. That frame runs here, so a new driver already has something drawn.
Driver::Driver(const Setup& setup) : game(ports(), setup.settings, setup.rooms) {
    seeds.source = Random(setup.seed);
    if (auto progress = setup.saved) SaveFile(storage, *progress).writeAll();
    run();
}

Driver& Driver::run(int frames) {
    for (; frames > 0; --frames) game.step();
    return *this;
}

// Only hands over the event; the game acts on it when frames are run.
Driver& Driver::hold(Key key) {
    game.receive(KeyEvent{key, true});
    return *this;
}

Driver& Driver::release(Key key) {
    game.receive(KeyEvent{key, false});
    return *this;
}

Driver& Driver::pointAt(Vec2 point) {
    game.receive(PointerEvent{PointerEvent::Phase::Move, onPicture(point)});
    return *this;
}

Driver& Driver::tap(Key key) {
    // Two frames are needed because a press and release that arrive together are delivered one
    // after the other.
    return hold(key).release(key).run(2);
}

Driver& Driver::click(Vec2 point) {
    game.receive(PointerEvent{PointerEvent::Phase::Press, onPicture(point)});
    game.receive(PointerEvent{PointerEvent::Phase::Release, onPicture(point)});
    // The press and the release take a frame each, and one more follows them.
    return run(3);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> lines;
    forEachDrawn<TextDraw>(game.drawList(), [&lines](const Canvas& canvas, const TextDraw& text) {
        lines.emplace_back(canvas.textOf(text));
    });
    return lines;
}

std::vector<SpriteDraw> Driver::sprites() const {
    std::vector<SpriteDraw> all;
    forEachDrawn<SpriteDraw>(
        game.drawList(), [&all](const Canvas& /*canvas*/, const SpriteDraw& draw) { all.push_back(draw); });
    return all;
}

std::optional<SpriteDraw> Driver::drawn(std::string_view spriteName) const {
    const Sprite wanted = spriteNamed(spriteName);
    // When a sprite is drawn several times, the first in drawing order is returned.
    for (const SpriteDraw& draw : sprites()) {
        if (draw.sprite == wanted) return draw;
    }
    return std::nullopt;
}

int Driver::count(const ObjectType& kind) const {
    int instances = 0;
    game.room().forEach(kind, [&instances](const Instance& /*each*/) { ++instances; });
    return instances;
}

Vec2 Driver::onPicture(Vec2 point) const {
    // Turns a point in the room into a fraction of the shown area. If that began at 100 and were
    // 400 wide, an x of 300 would become 0.5. Points outside it are not clamped and fall below 0
    // or above 1.
    const Box area = game.room().shownArea();
    return {(point.x - area.left) / area.width(), (point.y - area.top) / area.height()};
}

}  // namespace skyclash::test
