// The game's messages to the terminal: warnings always, the debug log when asked for.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "runtime/ports.h"

namespace skyclash {

class Console final : public DebugLog {
public:
    Console(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

    void write(std::string_view message) override;
    /// Something went wrong, and play goes on.
    void warn(std::string_view message);

private:
    std::ostream& out_;
    bool verbose_;
};

/// Writes the text to the standard error stream in a single write, whatever is left of it after a write that
/// is cut short aside, so that it never comes apart among another thread's lines.
void writeErrors(std::string_view text);

/// The standard error stream, which the libraries and every thread share, a line at a time: each line of the
/// game's goes out in one piece, so that it never comes apart among another thread's.
class Terminal {
public:
    Terminal() : stream_(&lines_) {}
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() { stream_.flush(); }

    std::ostream& stream() { return stream_; }

private:
    class Lines final : public std::streambuf {
    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize size) override;
        int sync() override;

    private:
        std::string line_;
    };

    Lines lines_;
    std::ostream stream_;
};

}  // namespace skyclash
