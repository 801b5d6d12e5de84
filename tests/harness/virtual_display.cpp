// Runs Xvfb, and drives it with xdotool.
#include "tests/harness/virtual_display.h"

namespace skyclash::test {

// Xvfb picks a free number itself, and prints it once it is ready.
VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset 3>&1 >/dev/null 2>&1"}) {
    server_.awaitOutput("\n");
    name_ += std::to_string(std::stoi(server_.output()));
}

void VirtualDisplay::click(Vec2 pixel) const {
    const auto whole = [](double number) { return std::to_string(static_cast<int>(number)); };
    xdotool({"mousemove", whole(pixel.x), whole(pixel.y), "mousedown", "1", "mouseup", "1"});
}

void VirtualDisplay::tap(const std::string& key) const {
    xdotool({"key", key});
}

void VirtualDisplay::xdotool(Words words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, {{"DISPLAY", name_}});
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

}  // namespace skyclash::test
