// Gives the system libraries that chatter a handler for their messages that drops them, and Wayland, once the
// display is found, one that writes them.
#include "platform/quiet_libraries.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/console.h"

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

// The library's own writes the message as it is formatted, ending in its own newline.
void writeWayland(const char* format, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, arguments);
    if (size > 0) {
        std::string message(static_cast<std::size_t>(size), '\0');
        if (std::vsnprintf(message.data(), message.size() + 1, format, again) == size) writeErrors(message);
    }
    va_end(again);
}

void setWaylandHandler(const SystemLibrary& library, WaylandHandler* handler) {
    if (auto* setHandler = library.find<SetWaylandHandler>("wl_log_set_handler_client")) setHandler(handler);
}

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

WaylandMessages::WaylandMessages() {
    setWaylandHandler(library_, ignoreWayland);
}

void WaylandMessages::displayFound() {
    setWaylandHandler(library_, writeWayland);
}

}  // namespace skyclash
