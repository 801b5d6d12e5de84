// The real program on a virtual display, played from outside by clicks and keys.
#pragma once

#include "common/rooms.h"
#include "flow/versus/select_row.h"
#include "tests/harness/virtual_display.h"

namespace skyclash::test {

/// Controls, by their place in a menu's 640 x 480 layout.
namespace button {
inline constexpr Vec2 story{320, 215};
inline constexpr Vec2 versus{320, 270};
inline constexpr Vec2 tournament{320, 325};
inline constexpr Vec2 twitch{226, 448};
inline constexpr Vec2 firstSaga{520, 130};
inline constexpr Vec2 levelPanel{320, 235};
inline constexpr Vec2 nextArena{440, 370};
inline constexpr Vec2 previousArena{200, 370};
inline constexpr Vec2 startMatch{320, 438};
inline constexpr Vec2 leavePause{320, 270};
inline constexpr Vec2 exit{600, 445};

constexpr Vec2 characterCell(int index) {
    return placeOfCell(index);
}
}  // namespace button

/// Keeps a program to this display, and away from the user's own screen and loudspeakers.
Environment confinedTo(const VirtualDisplay& display);

class RealGame : public Process {
public:
    struct Launch {
        std::filesystem::path saveFolder;
        Words options;
        Environment environment;
        std::filesystem::path program = SKYCLASH_PROGRAM;
    };

    RealGame(const VirtualDisplay& display, const Launch& launch);

    // The debug log tells when a room's first frame is on the screen.
    bool hasShown(RoomId room);
    void await(RoomId room);

    void click(Vec2 control) const;
    void clickThrough(Vec2 control, RoomId room);
    /// From the main menu to the first frame of the newest level of the first saga.
    void enterStoryFight();

private:
    const VirtualDisplay& display_;
};

}  // namespace skyclash::test
