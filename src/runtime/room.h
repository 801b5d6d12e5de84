// A room as it is being played: its instances and views, and the phases of a frame.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/view.h"
#include "runtime/virtual_stick.h"

namespace skyclash {

class Room {
public:
    explicit Room(int roomNumber) : number(roomNumber) {}

    template <typename T>
    T& add(std::unique_ptr<T> instance) {
        T& added = *instance;
        adopt(std::move(instance));
        return added;
    }

    /// The oldest living instance of a type or of its descendants, or null.
    Instance* first(const ObjectType& kind) const;
    /// The same, for a type whose instances are all of class T.
    template <typename T>
    T* first(const ObjectType& kind) const {
        return static_cast<T*>(first(kind));
    }
    bool exists(const ObjectType& kind) const { return first(kind) != nullptr; }
    Instance* nearest(const ObjectType& kind, Vec2 point) const;
    Instance* at(const ObjectType& kind, Vec2 point) const;
    void destroyAll(const ObjectType& kind) const;

    /// Visits the living instances of a type, oldest first. `visit` may create and destroy instances.
    void forEach(const ObjectType& kind, auto visit) const {
        if (const auto found = byType_.find(&kind); found != byType_.end()) visitLiving(found->second, visit);
    }
    void forEach(auto visit) const { visitLiving(instances_, visit); }

    /// Runs a frame up to and including the views' following.
    void simulate(const Input& input);
    void draw(Sprite background, DrawList& list) const;
    /// Advances the animations and frees what has been destroyed.
    void endFrame();

    /// Moves the instances that outlive their room into the next one.
    void handOverSurvivors(Room& next);

    std::int64_t frameNumber() const { return frameNumber_; }
    std::int64_t instancesCreated() const { return instancesCreated_; }
    View& view() { return views[0]; }
    /// View 0's rectangle, or the whole room while that view is off.
    Box shownArea() const;
    /// The part of the room on the picture in this frame: the shown area with the shake laid over it.
    Box areaOnScreen() const { return shownArea().moved(views[0].jitter.offset); }
    /// In degrees, about the centre of `areaOnScreen`.
    double angleOnScreen() const { return views[0].angle + views[0].jitter.angle; }
    /// Where a point of the picture (0 to 1) lies in the room.
    Vec2 pointInRoom(Vec2 onPicture) const;

    const int number;
    Vec2 size = portSize;
    bool persistent = false;  ///< Kept when it is left, and found again as it stood.
    std::array<View, viewCount> views;
    Vec2 backgroundPosition;
    Vec2 guiSize = portSize;
    std::span<const VirtualKey> virtualKeys;
    VirtualStick stick;

private:
    friend class Instance;

    // By index, because a visit may append to the list.
    static void visitLiving(const auto& list, auto& visit) {
        for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (list[i]->alive()) visit(*list[i]);
        }
    }

    void adopt(std::unique_ptr<Instance> instance);
    void noteDestruction() { needsSweep_ = true; }
    void forgetWhere(bool (*leaves)(const Instance*));
    void raiseKeyPresses(const Input& input) const;
    void raiseMouseHandlers(const Pointers& pointers) const;
    void raiseCollisions(Instance& instance) const;
    void follow(View& follower) const;

    std::vector<std::unique_ptr<Instance>> instances_;  // In the order of their creation.
    std::vector<Instance*> drawOrder_;
    std::unordered_map<const ObjectType*, std::vector<Instance*>> byType_;  // Under every ancestor too.
    std::int64_t frameNumber_ = 0;
    std::int64_t instancesCreated_ = 0;
    bool needsSweep_ = false;
};

}  // namespace skyclash
