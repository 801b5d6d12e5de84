// An instance: one thing in a room, with a place, a picture, timers and handlers.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>

#include "runtime/collision.h"
#include "runtime/draw_list.h"
#include "runtime/input_event.h"
#include "runtime/object_type.h"
#include "runtime/ports.h"

namespace skyclash {

class Room;

using AtlasSet = std::set<std::string_view>;
using ObjectTypes = std::span<const ObjectType* const>;

/// The constructor is the creation handler. The others run in the order in which they are declared.
class Instance {
public:
    static constexpr int timerCount = 9;

    /// Higher layers are drawn over lower ones, and negative ones behind the room's background.
    Instance(Room& home, const ObjectType& objectType, Vec2 at = {}, int drawLayer = 0);
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    virtual void onAsyncEvent(const AsyncEvent& /*event*/) {}
    virtual void beginFrame() {}
    virtual void onTimer(int /*timer*/) {}
    virtual void onKeyPress(Key /*key*/) {}
    /// The three mouse handlers run for the left button, while the mouse is over this instance's mask.
    virtual void onMousePress() {}
    virtual void onMouseHold() {}
    virtual void onMouseRelease() {}
    virtual void update() {}
    /// Runs in every frame for each touching instance of each of `collisionPartners`, in their order.
    virtual void onCollision(Instance& /*other*/) {}
    virtual void draw(Canvas& canvas) const { canvas.sprite(picture()); }
    virtual void drawGui(Canvas& /*canvas*/) const {}
    virtual void onAnimationEnd() {}
    /// Runs on `destroy`, but not when the room ends.
    virtual void onDestroy() {}

    /// Names every atlas that this instance may draw from, so that they are loaded with the room.
    virtual void listAtlases(AtlasSet& atlases) const;

    /// Safe in any handler: the instance is gone at once, and its memory at the end of the frame.
    void destroy();
    bool alive() const { return alive_; }
    bool is(const ObjectType& kind) const { return type.is(kind); }
    Room& room() const { return *room_; }

    /// The timer's handler runs `frames` frames from now. A timer is a number, or an enum of numbers.
    void setTimer(auto timer, int frames) { arm(static_cast<int>(timer), frames); }
    void stopTimer(auto timer) { dueFrames_.at(static_cast<int>(timer)) = never; }
    bool timerRunning(auto timer) const { return dueFrames_.at(static_cast<int>(timer)) != never; }

    void moveToward(Vec2 point, double pixelsPerFrame);
    Vec2 velocity() const { return heading(direction) * speed; }
    void setVelocity(Vec2 newVelocity);

    bool touches(const Instance& other) const;
    bool covers(Vec2 point) const;

    /// The whole frame that `imageIndex` has reached.
    int frame() const { return static_cast<int>(imageIndex + tolerance); }
    SpriteDraw picture() const { return {sprite, position, frame(), scale, angle, tint, alpha}; }

    const ObjectType& type;
    const int layer;

    Vec2 position;
    double speed = 0;  ///< Built-in motion: pixels a frame along `direction`, through anything.
    double direction = 0;

    Sprite sprite = nullptr;
    double imageIndex = 0;
    double imageSpeed = 0;  ///< Frames of the sprite a game frame.
    Vec2 scale{1, 1};
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;
    bool visible = true;

    const Mask* mask = nullptr;  ///< In place of the sprite's own.
    bool maskTurns = true;       ///< Whether the mask follows `angle`.
    ObjectTypes collisionPartners;
    bool outlivesRoom = false;  ///< Moves on to the next room. Its timers do not.

private:
    friend class Room;
    static constexpr std::int64_t never = -1;

    void arm(int timer, int frames);
    void fireDueTimers(std::int64_t now);
    void advanceAnimation();
    const Mask* activeMask() const;
    Collider collider(const Mask& shape) const { return {shape, position, scale, maskTurns ? angle : 0}; }

    Room* room_;
    bool alive_ = true;
    std::array<std::int64_t, timerCount> dueFrames_{};
    std::int64_t lastDueFrame_ = never;
};

}  // namespace skyclash
