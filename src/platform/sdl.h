// Ownership of SDL's objects and subsystems, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace skyclash {

/// The game cannot go on. The message is one line, written for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws what could not be done, followed by SDL's reason.
[[noreturn]] inline void failWithSdlError(const std::string& what) {
    throw PlatformError(what + ": " + SDL_GetError());
}

/// SDL works out the processor's features on first use, without a lock, and a thread that asks meanwhile sees
/// them half done: the audio decoder, told there is no SSE2, finds no sample converter and rejects a sound
/// file that is fine. So a program settles them first thing in `main`, before anything can start a thread,
/// SDL's own among them.
inline void settleProcessorFeatures() {
    SDL_HasSSE2();
}

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Shuts a library or subsystem down. As a class's first member, it outlives all that was made with it.
class Shutdown {
public:
    explicit Shutdown(void (*action)()) : action_(action) {}
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown() { action_(); }

private:
    void (*action_)();
};

}  // namespace skyclash
