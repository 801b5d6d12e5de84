// Writes the game's messages, whole lines at a time, to the terminal.
#include "platform/console.h"

#include <unistd.h>

#include <cerrno>

namespace skyclash {

void writeErrors(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;  // Nowhere to write to: the text is lost, as it would be on the stream.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Console::write(std::string_view message) {
    if (verbose_) out_ << message << std::endl;
}

void Console::warn(std::string_view message) {
    out_ << "skyclash: warning: " << message << std::endl;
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
    writeErrors(line_);
    line_.clear();
    return 0;
}

}  // namespace skyclash
