// The world: the rooms of one running game, its input and its frame loop.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/ports.h"
#include "runtime/random.h"
#include "runtime/room.h"

namespace skyclash {

/// Rooms go by number, as a whole number or an enum. The first frame enters room 0.
class World {
public:
    World(const Ports& outside, int framesPerSecond) : ports(outside), frameRate(framesPerSecond) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    void receive(const InputEvent& event) { input_.receive(event); }
    /// Makes any room change that was asked for, then runs one frame and fills the draw list.
    void step();
    const DrawList& drawList() const { return drawList_; }

    Room& room() const { return *room_; }
    const Input& input() const { return input_; }
    /// In the room's coordinates.
    Vec2 mousePosition() const { return room_->pointInRoom(input_.pointers().mousePosition()); }

    // A change takes effect between frames; the last one asked for wins.
    void goTo(auto roomNumber) { nextRoom_ = static_cast<int>(roomNumber); }
    void goToNextRoom() { goTo(room_->number + 1); }
    /// Builds the room anew, unless it is persistent.
    void restartRoom() { goTo(room_->number); }
    /// Silences everything, forgets every room and starts over from room 0.
    void restartGame() { restarting_ = true; }
    bool leavingRoom() const { return nextRoom_ || restarting_; }

    /// Clears a room's persistence, wherever it is: its next entry builds it anew.
    void forgetRoom(auto roomNumber) { forget(static_cast<int>(roomNumber)); }
    /// Lasts until it is set again, whether or not the room is being played.
    void setBackground(auto roomNumber, Sprite picture) {
        backgrounds_[static_cast<int>(roomNumber)] = picture;
    }

    void reseed() { random = Random(ports.seeds.fresh()); }

    /// So many seconds, in frames.
    int seconds(int count) const { return count * frameRate; }
    /// So much a second, as an amount a frame.
    double perSecond(double amount) const { return amount / frameRate; }

    const Ports ports;
    const int frameRate;
    Random random;

protected:
    /// The creation code of the room just entered: it places the instances.
    virtual void buildRoom(int number) = 0;

private:
    void changeRooms();
    void enter(int number);
    void forget(int number);
    void listAtlases();
    Sprite backgroundOf(const Room& which) const;

    struct KeptRoom {
        std::unique_ptr<Room> room;
        Input::Buttons heldWhenLeft;
    };

    std::unique_ptr<Room> room_ = std::make_unique<Room>(0);
    std::optional<int> nextRoom_ = 0;
    bool restarting_ = false;
    std::map<int, KeptRoom> keptRooms_;
    std::map<int, Sprite> backgrounds_;
    Input input_;
    DrawList drawList_;
};

}  // namespace skyclash
