// Gives the system libraries that chatter a handler for their messages that drops them.
#include "platform/quiet_libraries.h"

#include <dlfcn.h>

#include <cstdarg>

namespace skyclash {
namespace {

// ALSA's handler takes the place in its source that reports, the error, and a format with its arguments.
using AlsaHandler = void(const char* file, int line, const char* function, int error, const char* format,
                         ...);
using SetAlsaHandler = int(AlsaHandler* handler);

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

// Wayland's takes a format and its arguments.
using WaylandHandler = void(const char* format, va_list arguments);
using SetWaylandHandler = void(WaylandHandler* handler);

void ignoreWayland(const char* /*format*/, va_list /*arguments*/) {}

}  // namespace

SystemLibrary::SystemLibrary(const char* name) : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

SystemLibrary::~SystemLibrary() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

void* SystemLibrary::address(const char* name) const {
    return handle_ == nullptr ? nullptr : ::dlsym(handle_, name);
}

QuietAlsa::QuietAlsa() {
    if (auto* setHandler = library_.find<SetAlsaHandler>("snd_lib_error_set_handler")) setHandler(ignoreAlsa);
}

QuietAlsa::~QuietAlsa() {
    // Null gives ALSA its own handler back.
    if (auto* setHandler = library_.find<SetAlsaHandler>("snd_lib_error_set_handler")) setHandler(nullptr);
}

QuietWayland::QuietWayland() {
    if (auto* setHandler = library_.find<SetWaylandHandler>("wl_log_set_handler_client")) {
        setHandler(ignoreWayland);
    }
}

}  // namespace skyclash
