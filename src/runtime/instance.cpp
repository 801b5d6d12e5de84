// An instance's timers, motion, animation and shape.
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/room.h"

namespace skyclash {

// Gives an object in a room its timers, velocity, looping animation and collision shape. Timers
// are stored as absolute frame numbers taken from the room. Destroying merely marks the instance
// and tells the room, so code that runs callbacks has to check alive_ afterwards.
Instance::Instance(Room& home, const ObjectType& objectType, Vec2 at, int drawLayer)
    : type(objectType), layer(drawLayer), position(at), room_(&home) {
    dueFrames_.fill(never);
}

void Instance::listAtlases(AtlasSet& atlases) const {
    if (sprite != nullptr) atlases.insert(sprite->atlas);
}

void Instance::destroy() {
    if (!alive_) return;
    // Cleared before the callback, so a nested destroy returns at once and onDestroy runs a single
    // time.
    alive_ = false;
    room_->noteDestruction();
    onDestroy();
}

void Instance::moveToward(Vec2 point, double pixelsPerFrame) {
    direction = directionTo(position, point);
    speed = pixelsPerFrame;
}

void Instance::setVelocity(Vec2 newVelocity) {
    direction = directionTo({}, newVelocity);
    speed = length(newVelocity);
}

bool Instance::touches(const Instance& other) const {
    const Mask* mine = activeMask();
    const Mask* theirs = other.activeMask();
    return mine != nullptr && theirs != nullptr && collider(*mine).overlaps(other.collider(*theirs));
}

bool Instance::covers(Vec2 point) const {
    const Mask* shape = activeMask();
    return shape != nullptr && collider(*shape).contains(point);
}

void Instance::arm(int timer, int frames) {
    // Timers fire on an exact frame match, so the earliest is the next frame: 0 frames armed at
    // frame 100 is due at 101.
    const std::int64_t due = room_->frameNumber() + std::max(frames, 1);
    dueFrames_.at(timer) = due;
    lastDueFrame_ = std::max(lastDueFrame_, due);
}

void Instance::fireDueTimers(std::int64_t now) {
    if (now > lastDueFrame_) return;
    for (int timer = 0; timer < timerCount && alive_; ++timer) {
        if (dueFrames_[timer] != now) continue;
        // Cleared first, so that onTimer can arm the same timer again.
        dueFrames_[timer] = never;
        onTimer(timer);
    }
}

void Instance::advanceAnimation() {
    imageIndex += imageSpeed;
    if (sprite == nullptr || imageSpeed == 0 || below(imageIndex, sprite->frames)) return;
    // Carries the excess over: with 4 frames, 4.25 becomes 0.25.
    imageIndex = std::max(0.0, std::fmod(imageIndex + tolerance, sprite->frames) - tolerance);
    onAnimationEnd();
}

const Mask* Instance::activeMask() const {
    // An explicit mask wins over the sprite's, even one of shape None, which then turns collisions
    // off.
    const Mask* shape = mask == nullptr && sprite != nullptr ? &sprite->mask : mask;
    return shape != nullptr && shape->shape != Mask::Shape::None ? shape : nullptr;
}

}  // namespace skyclash
