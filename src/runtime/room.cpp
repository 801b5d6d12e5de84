// Keeps a room's instances, finds them by type, and takes them through a frame.
#include "runtime/room.h"

#include <algorithm>
#include <utility>

namespace skyclash {

// Destroyed instances stay in the lists until `endFrame`, so the first entry may be dead and has
// to be skipped.
Instance* Room::first(const ObjectType& kind) const {
    const auto found = byType_.find(&kind);
    if (found == byType_.end()) return nullptr;
    for (Instance* instance : found->second) {
        if (instance->alive()) return instance;
    }
    return nullptr;
}

Instance* Room::nearest(const ObjectType& kind, Vec2 point) const {
    Instance* best = nullptr;
    forEach(kind, [&](Instance& each) {
        // The strict comparison leaves the older instance in place when two are equally near.
        if (best == nullptr || length(each.position - point) < length(best->position - point)) best = &each;
    });
    return best;
}

Instance* Room::at(const ObjectType& kind, Vec2 point) const {
    Instance* found = nullptr;
    forEach(kind, [&](Instance& each) {
        if (found == nullptr && each.covers(point)) found = &each;
    });
    return found;
}

void Room::destroyAll(const ObjectType& kind) const {
    forEach(kind, [](Instance& each) { each.destroy(); });
}

// Each phase is a full pass, so every instance has finished one handler before any starts the
// next. The frame number rises first because the timers are measured against it. The jitter is
// cleared before the handlers, so what they set lasts until this frame is drawn.
void Room::simulate(const Input& input) {
    ++frameNumber_;
    for (View& each : views) each.jitter = {};

    forEach([](Instance& each) { each.beginFrame(); });
    forEach([this](Instance& each) { each.fireDueTimers(frameNumber_); });
    raiseKeyPresses(input);
    raiseMouseHandlers(input.pointers());
    forEach([](Instance& each) { each.update(); });
    forEach([](Instance& each) {
        if (each.speed != 0) each.position = each.position + each.velocity();
    });
    forEach([this](Instance& each) { raiseCollisions(each); });
    // Comes last so that the views follow positions already changed by motion and collisions.
    for (View& each : views) follow(each);
}

void Room::draw(Sprite background, DrawList& list) const {
    list.view = areaOnScreen();
    list.viewAngle = angleOnScreen();
    list.guiSize = guiSize;
    list.room.clear();
    list.gui.clear();

    const auto drawEach = [&list](auto from, auto to) {
        std::for_each(from, to, [&list](const Instance* each) {
            if (!each->alive() || !each->visible) return;
            each->draw(list.room);
            each->drawGui(list.gui);
        });
    };
    // The binary search relies on `adopt` keeping `drawOrder_` sorted by layer. With layers -5, 0
    // and 3, the background goes between -5 and 0.
    const auto inFront = std::ranges::lower_bound(drawOrder_, 0, {}, &Instance::layer);
    drawEach(drawOrder_.begin(), inFront);
    list.room.sprite({background, backgroundPosition});
    drawEach(inFront, drawOrder_.end());
}

void Room::endFrame() {
    forEach([](Instance& each) { each.advanceAnimation(); });
    if (!std::exchange(needsSweep_, false)) return;
    // The raw pointers must leave the lists before the next line frees the instances, since the
    // test reads through them.
    forgetWhere([](const Instance* each) { return !each->alive(); });
    std::erase_if(instances_, [](const auto& each) { return !each->alive(); });
}

// Survivors leave this room's lists while `instances_` still owns them, then `adopt` files them in
// the next room as its newest. Timers are cleared because due frames are checked against a room's
// own frame number, and the next room keeps a different count. The moved-out slots are left null
// and erased at the end.
void Room::handOverSurvivors(Room& next) {
    forgetWhere([](const Instance* each) { return each->outlivesRoom; });
    for (auto& each : instances_) {
        if (!each->outlivesRoom) continue;
        each->room_ = &next;
        each->dueFrames_.fill(Instance::never);
        next.adopt(std::move(each));
    }
    std::erase(instances_, nullptr);
}

Box Room::shownArea() const {
    const View& shown = views[0];
    if (!shown.visible) return Box::at(0, 0, size.x, size.y);
    return Box::at(shown.position.x, shown.position.y, shown.size.x, shown.size.y);
}

// With the shown area at (100, 50) and 1280 by 720 in size, the picture's middle (0.5, 0.5) gives
// (740, 410). The jitter is left out, so a shake doesn't move the mouse in the room.
Vec2 Room::pointInRoom(Vec2 onPicture) const {
    const Box area = shownArea();
    return {area.left + onPicture.x * area.width(), area.top + onPicture.y * area.height()};
}

void Room::adopt(std::unique_ptr<Instance> instance) {
    for (const ObjectType* kind = &instance->type; kind != nullptr; kind = kind->parent) {
        byType_[kind].push_back(instance.get());
    }
    // `upper_bound` inserts behind equal layers, so within one layer the newer instance is drawn
    // over the older.
    drawOrder_.insert(std::ranges::upper_bound(drawOrder_, instance->layer, {}, &Instance::layer),
                      instance.get());
    instances_.push_back(std::move(instance));
    ++instancesCreated_;
}

void Room::forgetWhere(bool (*leaves)(const Instance*)) {
    for (auto& [kind, list] : byType_) std::erase_if(list, leaves);
    std::erase_if(drawOrder_, leaves);
    for (View& each : views) {
        // A view would otherwise keep pointing at an instance that is about to be freed or to
        // change rooms.
        if (each.following != nullptr && leaves(each.following)) each.following = nullptr;
    }
}

void Room::raiseKeyPresses(const Input& input) const {
    if (!input.anyButtonPressed()) return;
    for (int code = 0; code < keyCount; ++code) {
        const auto key = static_cast<Key>(code);
        if (input.pressed(key)) forEach([key](Instance& each) { each.onKeyPress(key); });
    }
}

void Room::raiseMouseHandlers(const Pointers& pointers) const {
    const ButtonState button = pointers.mouseButton();
    if (!button.held && !button.released) return;
    const Vec2 mouse = pointInRoom(pointers.mousePosition());
    forEach([&](Instance& each) {
        if (!each.covers(mouse)) return;
        if (button.pressed) each.onMousePress();
        // The press frame runs both press and hold, hence the second check: `onMousePress` may
        // have destroyed the instance.
        if (button.held && each.alive()) each.onMouseHold();
        if (button.released) each.onMouseRelease();
    });
}

void Room::raiseCollisions(Instance& instance) const {
    for (const ObjectType* partner : instance.collisionPartners) {
        forEach(*partner, [&instance](Instance& other) {
            // `forEach` checks only that `other` is alive; `instance` may have been destroyed by
            // its own handler a moment ago. It may also be of the partner type itself, so it is
            // kept from meeting itself.
            if (instance.alive() && &other != &instance && instance.touches(other))
                instance.onCollision(other);
        });
    }
}

void Room::follow(View& follower) const {
    if (follower.following == nullptr) return;
    follower.position = follower.following->position - follower.size * 0.5;
    if (!follower.keptInRoom) return;
    // In a 2560 wide room, a 1280 wide view following x = 100 would start at -540 and is held at
    // 0; its furthest start is 1280.
    follower.position = {std::min(std::max(follower.position.x, 0.0), size.x - follower.size.x),
                         std::min(std::max(follower.position.y, 0.0), size.y - follower.size.y)};
}

}  // namespace skyclash
