// Work for SDL on a thread of its own.
#pragma once

#include <future>

#include "platform/sdl.h"

namespace skyclash {

/// The future gives the work's result or throws its error, and waits for it when destroyed.
auto inBackground(auto work) {
    // SDL works out the processor's features on first use, without a lock, and a thread that asks meanwhile
    // sees them half done: the audio decoder, told there is no SSE2, finds no sample converter and rejects a
    // sound file that is fine. So they are settled here, by the thread that starts the work, beforehand.
    SDL_HasSSE2();
    return std::async(std::launch::async, [work = std::move(work)] {
        const Shutdown errorText(SDL_TLSCleanup);  // SDL frees this by itself only on threads that it made.
        return work();
    });
}

}  // namespace skyclash
