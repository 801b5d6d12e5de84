// Gives ALSA a handler for its messages that drops them, and its own back when done.
#include "platform/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace skyclash {
namespace {

constexpr const char* libraryName = "libasound.so.2";

// ALSA's handler takes the place in its source that reports, the error and a format with its arguments.
using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                         ...);
using SetHandler = int (*)(Handler handler);

void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
            const char* /*format*/, ...) {}

SetHandler setHandlerIn(void* library) {
    if (library == nullptr) return nullptr;
    // A function is looked up as an address: POSIX guarantees that the two convert.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler"));
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL)) {
    if (const SetHandler setHandler = setHandlerIn(library_)) setHandler(ignore);
}

QuietAlsa::~QuietAlsa() {
    if (const SetHandler setHandler = setHandlerIn(library_))
        setHandler(nullptr);  // ALSA's own, which writes.
    if (library_ != nullptr) ::dlclose(library_);
}

}  // namespace skyclash
