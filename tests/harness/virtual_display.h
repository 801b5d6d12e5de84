// An X display of its own for one test, exactly as large as the game's window, with a mouse and a keyboard.
#pragma once

#include "runtime/geometry.h"
#include "tests/harness/process.h"

namespace skyclash::test {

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
