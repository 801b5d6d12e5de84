// Work for SDL on a thread of its own.
#pragma once

#include <future>

#include "platform/sdl.h"

namespace skyclash {

/// The future gives the work's result or throws its error, and waits for it when destroyed.
auto inBackground(auto work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        const Shutdown errorText(SDL_TLSCleanup);  // SDL frees this by itself only on threads that it made.
        return work();
    });
}

}  // namespace skyclash
