// Writes whole lines to the terminal, and keeps the libraries' chatter off it.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

namespace skyclash {

void Console::write(std::string_view message) {
    if (verbose_) out_ << message << std::endl;
}

void Console::warn(std::string_view message) {
    out_ << "skyclash: warning: " << message << std::endl;
}

QuietLibraries::QuietLibraries() : original_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (original_ < 0) return;
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
}

}  // namespace skyclash
