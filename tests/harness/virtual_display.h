// An X display of its own for one test, exactly as large as the game's window, with a mouse and a keyboard.
#pragma once

#include "runtime/geometry.h"
#include "tests/harness/process.h"

namespace skyclash::test {

/// A session bus that is not there, for a program on a virtual display, which has none. Without one, the bus
/// library starts one by forking the program, and under the address sanitizer that child hangs for good
/// whenever another thread held the sanitizer's allocator as it forked.
inline constexpr const char* noSessionBus = "unix:path=/dev/null/no-session-bus";

class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value of DISPLAY.
    const std::string& name() const { return name_; }

    // These are real X events, and have been sent when the call returns.
    void click(Vec2 pixel) const;
    /// By X's name for the key, such as "r" or "Escape".
    void tap(const std::string& key) const;

private:
    void xdotool(Words words) const;

    Process server_;
    std::string name_ = ":";
};

}  // namespace skyclash::test
