// One running game: the world, its `global` and its save file. Many can run side by side.
#pragma once

#include <memory>
#include <utility>

#include "common/globals.h"
#include "common/save_file.h"
#include "common/settings.h"
#include "runtime/world.h"

namespace skyclash {

class Game final : public World {
public:
    /// Runs a room's creation code.
    using RoomBuilder = void (*)(Game& game, RoomId room);

    Game(const Ports& outside, Settings chosen, RoomBuilder builder);

    /// Makes a T in the current room. Its constructor takes the game, then `arguments`.
    template <typename T, typename... Arguments>
    T& create(Arguments&&... arguments) {
        return room().add(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...));
    }

    RoomId roomId() const { return static_cast<RoomId>(room().number); }
    bool inRoom(RoomId id) const { return roomId() == id; }

    /// Plays a sound, if `global.volume` is on.
    void play(Sound sound, int priority = usualPriority) const;
    /// Plays a sound whatever `global.volume` says. Music and loops loop, and the announcer outranks every
    /// effect.
    void playAlways(Sound sound, int priority = usualPriority) const;

    static constexpr int usualPriority = 1;

    const Settings settings;
    Globals global;
    SaveFile save{ports.storage, global};

private:
    void buildRoom(int number) override { builder_(*this, static_cast<RoomId>(number)); }

    RoomBuilder builder_;
};

/// An instance that knows the game it lives in.
class GameObject : public Instance {
public:
    GameObject(Game& owner, const ObjectType& objectType, Vec2 at = {}, int drawLayer = 0)
        : Instance(owner.room(), objectType, at, drawLayer), game(owner), global(owner.global) {}

    Game& game;
    Globals& global;
};

}  // namespace skyclash
