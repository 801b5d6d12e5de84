// The window, its renderer, and where in it the picture lies.
#pragma once

#include <filesystem>

#include "platform/quiet_libraries.h"
#include "platform/sdl.h"
#include "runtime/geometry.h"

namespace skyclash {

/// The largest box of this shape that fits in the middle of `space`, on whole pixels.
Box letterbox(Vec2 shape, Vec2 space);

inline SDL_Rect wholePixels(const Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

class Window {
public:
    /// Throws PlatformError when there is no display.
    explicit Window(const char* title);

    void setIcon(const Surface& picture);

    SDL_Window* handle() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Vec2 size() const;
    Vec2 sizeInPixels() const;

    /// Starts a picture, all black.
    void clear();
    void present();

private:
    WaylandMessages waylandMessages_;
    Shutdown video_{[] { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace skyclash
