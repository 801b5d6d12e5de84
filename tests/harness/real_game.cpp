// Starts the game with its debug log on, and follows it from room to room.
#include "tests/harness/real_game.h"

#include "runtime/view.h"

namespace skyclash::test {
namespace {

// Launches the game as a child process with its log switched on, and steers it by clicks. Each
// step of clickThrough waits for the log to announce the next room, so a following click does not
// come too early. Controls are given in menu coordinates and turned into display pixels in
// click().
constexpr Vec2 menuLayout{640, 480};

Words commandFor(const RealGame::Launch& launch) {
    Words command{launch.program, "--verbose", "--save-dir", launch.saveFolder};
    command.insert(command.end(), launch.options.begin(), launch.options.end());
    return command;
}

Environment environmentFor(const VirtualDisplay& display, Environment chosen) {
    // merge() keeps entries that are already there, so a launch's own settings win over the
    // display's.
    chosen.merge(confinedTo(display));
    return chosen;
}

std::string announcementOf(RoomId room) {
    // The newline keeps room 1 from matching the start of room 12.
    return "Showing room " + std::to_string(static_cast<int>(room)) + "\n";
}

}  // namespace

Environment confinedTo(const VirtualDisplay& display) {
    return {{"DISPLAY", display.name()},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"DBUS_SESSION_BUS_ADDRESS", noSessionBus}};
}

RealGame::RealGame(const VirtualDisplay& display, const Launch& launch)
    : Process(commandFor(launch), environmentFor(display, launch.environment)), display_(display) {}

bool RealGame::hasShown(RoomId room) {
    return hasSaid(announcementOf(room));
}

void RealGame::await(RoomId room) {
    awaitOutput(announcementOf(room));
}

void RealGame::click(Vec2 control) const {
    // The layout is scaled by height and centred. On a port of 1280 by 720 the scale is 1.5, and
    // (320, 215) lands at (640, 322.5).
    display_.click(portSize * 0.5 + (control - menuLayout * 0.5) * (portSize.y / menuLayout.y));
}

void RealGame::clickThrough(Vec2 control, RoomId room) {
    click(control);
    await(room);
}

void RealGame::enterStoryFight() {
    clickThrough(button::story, RoomId::MenuStory);
    clickThrough(button::firstSaga, RoomId::Saga0);
    clickThrough(button::levelPanel, RoomId::Fight_Story);
}

}  // namespace skyclash::test
