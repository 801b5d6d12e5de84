// Writes whole lines to the terminal, and keeps the libraries' chatter off it.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace skyclash {
namespace {

// The descriptor is the process's own, so whether it is silenced is too: every thread sees one answer.
struct Silence {
    std::mutex mutex;
    int holders = 0;
    int terminal = -1;  // The stream as it was before it was silenced, while it is.
};

Silence& silence() {
    static Silence shared;
    return shared;
}

int copyOf(int descriptor) {
    return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

}  // namespace

void Console::write(std::string_view message) {
    if (verbose_) out_ << message << std::endl;
}

void Console::warn(std::string_view message) {
    out_ << "skyclash: warning: " << message << std::endl;
}

Terminal::Terminal()
    : descriptor_([] {
          Silence& state = silence();
          const std::scoped_lock lock(state.mutex);
          return copyOf(state.holders > 0 ? state.terminal : STDERR_FILENO);
      }()),
      lines_(descriptor_ >= 0 ? descriptor_ : STDERR_FILENO),
      stream_(&lines_) {}

Terminal::~Terminal() {
    stream_.flush();
    if (descriptor_ >= 0) ::close(descriptor_);
}

Terminal::Lines::int_type Terminal::Lines::overflow(int_type character) {
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        line_ += traits_type::to_char_type(character);
    return traits_type::not_eof(character);
}

std::streamsize Terminal::Lines::xsputn(const char* text, std::streamsize size) {
    line_.append(text, static_cast<std::size_t>(size));
    return size;
}

int Terminal::Lines::sync() {
    std::string_view left = line_;
    while (!left.empty()) {
        const ssize_t written = ::write(descriptor_, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;  // Nowhere to write to: the line is lost, as it would be on the stream.
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    line_.clear();
    return 0;
}

QuietLibraries::QuietLibraries() {
    Silence& state = silence();
    const std::scoped_lock lock(state.mutex);
    if (state.holders++ > 0) return;
    state.terminal = copyOf(STDERR_FILENO);
    if (state.terminal < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    Silence& state = silence();
    const std::scoped_lock lock(state.mutex);
    if (--state.holders > 0 || state.terminal < 0) return;
    ::dup2(state.terminal, STDERR_FILENO);
    ::close(state.terminal);
    state.terminal = -1;
}

}  // namespace skyclash
