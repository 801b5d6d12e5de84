// Opens the display, the window and the best renderer that there is.
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/graphics/pictures.h"
#include "runtime/view.h"

namespace skyclash {
namespace {

constexpr SDL_Point smallestSize{320, 180};

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

void openDisplay(WaylandMessages& wayland) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError("cannot open the display");
    // The search is over: what the Wayland library says from here on is of the display that the game uses.
    wayland.displayFound();
    if (fellBackOnNoDisplay()) {
        throw PlatformError("cannot open the display: check DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_StopTextInput();  // Keys are buttons here: no input method may swallow them.
}

}  // namespace

Box letterbox(Vec2 shape, Vec2 space) {
    const double scale = std::min(space.x / shape.x, space.y / shape.y);
    const double width = std::max(1.0, std::round(shape.x * scale));
    const double height = std::max(1.0, std::round(shape.y * scale));
    return Box::at(std::floor((space.x - width) / 2), std::floor((space.y - height) / 2), width, height);
}

Window::Window(const char* title) {
    openDisplay(waylandMessages_);
    // Hidden at first, because choosing a renderer can make SDL create the window a second time.
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(portSize.x), static_cast<int>(portSize.y),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) failWithSdlError("cannot open a window");
    renderer_.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) failWithSdlError("cannot draw in the window");
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetWindowMinimumSize(handle(), smallestSize.x, smallestSize.y);
    SDL_ShowWindow(handle());
}

void Window::setIcon(const Surface& picture) {
    SDL_SetWindowIcon(handle(), picture.get());
}

Vec2 Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

Vec2 Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

void Window::clear() {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
}

void Window::present() {
    SDL_RenderPresent(renderer());
}

}  // namespace skyclash
