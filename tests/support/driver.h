// Plays a headless game as a person would: by keys and clicks, looking at what is drawn.
#pragma once

#include <string>
#include <vector>

#include "common/fighter.h"
#include "common/game.h"
#include "flow/room_layouts.h"
#include "tests/support/fake_ports.h"

namespace skyclash::test {

struct Setup {
    Settings settings;
    std::uint64_t seed = 1;
    std::optional<Progress> saved;  ///< The save file that the game finds, if any.
    Game::RoomBuilder rooms = buildRoom;
};

/// The fighter on a side of the room. Throws, naming the room and the fighters in it, when there is none.
Fighter& fighterOn(const Room& room, Side side);

class Driver : public FakePorts {
public:
    /// Starts the game and runs its first frame.
    explicit Driver(const Setup& setup = {});

    Driver& run(int frames = 1);
    /// Runs until `done` holds, and says whether it came to that within `limit` frames.
    bool runUntil(auto done, int limit = 1000) {
        for (; limit > 0 && !done(); --limit) game.step();
        return done();
    }
    bool runUntilRoom(RoomId room, int limit = 1000) {
        return runUntil([&] { return game.inRoom(room); }, limit);
    }

    // These take no time: the next frame sees them.
    Driver& hold(Key key);
    Driver& release(Key key);
    /// Moves the mouse to a point of the room.
    Driver& pointAt(Vec2 point);

    /// Two frames: the press, then the release.
    Driver& tap(Key key);
    /// Three frames: the press, the release, and one in which any room that they lead to has been entered.
    Driver& click(Vec2 point);

    /// Every line of text in the last frame, on either layer.
    std::vector<std::string> texts() const;
    /// Every sprite in the last frame, back to front.
    std::vector<SpriteDraw> sprites() const;
    std::optional<SpriteDraw> drawn(std::string_view spriteName) const;
    bool shows(std::string_view spriteName) const { return drawn(spriteName).has_value(); }
    int count(const ObjectType& kind) const;
    /// Where a point of the room lies on the picture, as pointer events have it.
    Vec2 onPicture(Vec2 point) const;

    Game game;
    Globals& global = game.global;
};

}  // namespace skyclash::test
