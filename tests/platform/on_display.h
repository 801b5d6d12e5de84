// What the tests that open a window in this process share.
#pragma once

#include <SDL_image.h>

#include "platform/sdl.h"
#include "tests/harness/virtual_display.h"

namespace skyclash::test {

/// Points SDL at a display of its own, and at the named renderer.
class OnDisplay {
public:
    explicit OnDisplay(const char* renderer = "opengl") {
        SDL_setenv("DISPLAY", display_.name().c_str(), 1);
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_setenv("SDL_RENDER_DRIVER", renderer, 1);
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", noSessionBus, 1);
    }

private:
    VirtualDisplay display_;
    Shutdown sdl_{SDL_Quit};
};

/// Saves a PNG of upright stripes, each `side` texels square.
inline void saveStripes(const std::filesystem::path& file, int side, const std::vector<SDL_Color>& stripes) {
    const int width = side * static_cast<int>(stripes.size());
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, side, 0, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect stripe{0, 0, side, side};
    for (const auto [red, green, blue, alpha] : stripes) {
        SDL_FillRect(picture.get(), &stripe, SDL_MapRGBA(picture->format, red, green, blue, alpha));
        stripe.x += side;
    }
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) failWithSdlError("cannot save " + file.string());
}

inline void resize(SDL_Window* window, int width, int height) {
    SDL_SetWindowSize(window, width, height);
    SDL_PumpEvents();
}

}  // namespace skyclash::test
