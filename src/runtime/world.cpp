// The frame loop, and the changes of room between frames.
#include "runtime/world.h"

#include <utility>

namespace skyclash {

// Rooms change only here, so a frame runs wholly in one room, and a change asked for by a handler
// waits for the next step.
void World::step() {
    if (leavingRoom()) changeRooms();

    input_.beginFrame(room_->virtualKeys, room_->guiSize);
    if (const auto answer = ports.ads.nextAnswer()) {
        room_->forEach([&answer](Instance& each) { each.onAsyncEvent(*answer); });
    }
    room_->simulate(input_);
    room_->draw(backgroundOf(*room_), drawList_);
    room_->endFrame();
}

void World::changeRooms() {
    if (std::exchange(restarting_, false)) {
        ports.audio.stopAll();
        // The fresh room isn't persistent and holds no instances, so `enter` neither keeps it nor
        // carries survivors over from the old game.
        room_ = std::make_unique<Room>(0);
        keptRooms_.clear();
        backgrounds_.clear();
        nextRoom_ = 0;
    }
    // Creation code may itself ask for another room.
    while (const auto number = std::exchange(nextRoom_, std::nullopt)) enter(*number);
    listAtlases();
    ++drawList_.roomsEntered;
}

void World::enter(int number) {
    std::unique_ptr<Room> owner = std::move(room_);
    Room& left = *owner;
    // `left` stays valid either way, as the room is owned by the map or by `owner` until the end.
    // Storing it before the lookup lets a persistent room that is re-entered find itself.
    if (left.persistent) keptRooms_[left.number] = {std::move(owner), input_.heldButtons()};

    auto kept = keptRooms_.extract(number);
    room_ = kept ? std::move(kept.mapped().room) : std::make_unique<Room>(number);
    input_.enterRoom(kept ? kept.mapped().heldWhenLeft : Input::Buttons{});
    if (&left != room_.get()) left.handOverSurvivors(*room_);
    // Survivors are already in place here, so they count as older than whatever the creation code
    // adds.
    if (!kept) buildRoom(number);
}

void World::forget(int number) {
    // The room being played isn't in `keptRooms_`, so clearing its flag keeps it from being stored
    // on leaving.
    if (room_->number == number) room_->persistent = false;
    keptRooms_.erase(number);
}

void World::listAtlases() {
    AtlasSet atlases;
    const auto listFor = [&](const Room& which) {
        if (const Sprite background = backgroundOf(which)) atlases.insert(background->atlas);
        which.forEach([&atlases](const Instance& each) { each.listAtlases(atlases); });
    };
    listFor(*room_);
    for (const auto& [number, kept] : keptRooms_) listFor(*kept.room);
    drawList_.atlases.assign(atlases.begin(), atlases.end());
}

Sprite World::backgroundOf(const Room& which) const {
    const auto found = backgrounds_.find(which.number);
    return found == backgrounds_.end() ? nullptr : found->second;
}

}  // namespace skyclash
